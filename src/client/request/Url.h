#pragma once

#include <QStringList>
#include <utility>

namespace client {

/// The endpoint table: each builder gives its server's base, its group and the function's name, with nothing escaped.
class Url {
public:
    /// One server's entries of the configuration.
    struct Environment {
        bool testMode = false;
        QString production;
        QString testing;

        QString Base() const { return testMode ? testing : production; }
    };

    /// The entry of the configuration under which the local server, while it runs, stands in for each server whose base
    /// is left out.
    static constexpr char kLocalServerKey[] = "Url/local";
    /// The entry under which the local server, while it runs, keeps the token that every request to it carries in the
    /// header `kLocalTokenHeader`. Made afresh at each start, it never leaves the game, so that no other program of the
    /// machine can use the player's server.
    static constexpr char kLocalTokenKey[] = "Url/localToken";
    static constexpr char kLocalTokenHeader[] = "Local-Server-Token";

    static Url Instance();
    /// True when every server has a base, so that the local server serves none.
    bool IsConfigured() const;
    /// One line that tells which server serves what: a base, or the local server.
    QString Servers() const;

    /// Why a request may not go to this address, or an empty text. The user id travels in most forms, so a request goes
    /// over TLS, or in clear only to this machine.
    static QString Refusal(const QString& url);
    /// One line for each configured base that is refused, naming its entry. Requests to it are refused one by one.
    static QStringList Refusals();
    /// The headers that a request to `url` carries of the game's own: the token, when it goes to the local server.
    static QList<std::pair<QByteArray, QByteArray>> Headers(const QString& url);

    // clang-format off
    static QString User(const QString& function) { return At(&Url::general, "/User/", function); }
    static QString General(const QString& function) { return At(&Url::general, "/General/", function); }
    static QString History(const QString& function) { return At(&Url::general, "/History/", function); }
    static QString Incentive(const QString& function) { return At(&Url::general, "/Incentive/", function); }
    static QString InstallReferrer(const QString& function) { return At(&Url::general, "/InstallReferrer/", function); }
    static QString FeedBack(const QString& function) { return At(&Url::general, "/FeedBack/", function); }
    static QString Referrer(const QString& function) { return At(&Url::general, "/Referrer/", function); }
    static QString Daily(const QString& function) { return At(&Url::event, "/Daily/", function); }
    static QString Ticket(const QString& function) { return At(&Url::event, "/Ticket/", function); }
    static QString TVPicup(const QString& function) { return At(&Url::event, "/Picup/", function); }
    static QString TVGetsureiKai(const QString& function) { return At(&Url::event, "/GetsureiKai/", function); }
    static QString Ad(const QString& function) { return At(&Url::advert, "/Ad/", function); }
    // clang-format on

    /// The address of a "/Group/Function" path on the server that serves its group.
    static QString ForPath(const QString& path);

    Environment general;
    Environment event;
    Environment advert;

private:
    static QString At(Environment Url::*server, const char* group, const QString& function);
};

}  // namespace client
