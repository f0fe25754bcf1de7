import QtQuick
import Miruteo

Item {
    required property CommentaryScreen model
}
