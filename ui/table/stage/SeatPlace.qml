import Miruteo

// What a seat is to the user.
BodyText {
    required property int seat

    text: ["あなた", "下家", "対面", "上家"][seat]
}
