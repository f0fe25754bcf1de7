#pragma once

class QQmlEngine;

namespace window {

/// Lets QML load two kinds of picture that are painted at the size asked for, with no shader:
/// `image://icon/<name>/<hex colour>`, an icon of assets/icons in one colour, and
/// `image://word/<tone>/<word>`, a word in brush lettering.
void AddArtProviders(QQmlEngine& engine);

}  // namespace window
