/*
 * Checks what a web request sends, which replies it accepts and how it fails. Some tests run on a
 * scripted transport, others on real servers on the loopback interface; Post() in the fixture
 * reaches either, depending on the address. It notes for each callback whether a reply came, and
 * the tests compare that list with device.errors and with what the transport or server saw. Both
 * lists grow from request to request, so a loop clears what it is about to compare.
 */
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include "client/json/JsonController.h"
#include "client/request/Url.h"
#include "client/request/WebRequestExtensions.h"
#include "platform/Files.h"
#include "support/client/ClientTest.h"
#include "support/client/FlakyServer.h"
#include "support/client/StreamingServer.h"

using namespace client;
using testing::ElementsAre;

/// The start of a whole reply of `size` bytes: no error, a result, then one long text past the layout.
QByteArray LongReplyHead(qint64 size) {
    // Eight bytes of MessagePack: an array of three, an empty text, the number 0, and the header
    // of a text (DB) whose four length bytes are still zero.
    QByteArray head = QByteArray::fromHex("93 A0 00 DB 00000000");
    // The length sits at offset 4 in big-endian order and counts only the text: for a size of 100
    // it is 92. The size must be at least 8.
    qToBigEndian(static_cast<quint32>(size - head.size()), head.data() + 4);
    return head;
}

QByteArray LongReply(qint64 size) {
    const QByteArray head = LongReplyHead(size);
    return head + QByteArray(size - head.size(), 'x');
}

/// Answers every request with one response, and counts the requests.
class Answerer : public QTcpServer {
public:
    // `head` must end with a line break but not with the blank line, as Content-Length and the
    // other headers are added right behind it. No port is given, so the system picks a free one. A
    // failed listen() shows only in isListening().
    Answerer(const QHostAddress& address, QByteArray head, QByteArray body = {})
        : head_(std::move(head)), body_(std::move(body)) {
        listen(address);
    }

    QString Url(const QString& path = "/Group/Ask") const {
        return QString("http://%1:%2%3").arg(serverAddress().toString()).arg(serverPort()).arg(path);
    }
    int requests = 0;
    /// When set, the head of the answer to any path but /Group/Ask, with the same body.
    QByteArray elsewhere;

protected:
    // Taking the descriptor here bypasses the queue of pending connections, so nobody has to call
    // nextPendingConnection(). The socket is a child of the server, which deletes it at the
    // latest.
    void incomingConnection(qintptr handle) override {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const QByteArray request = socket->readAll();
            if (!request.contains("\r\n\r\n")) return;
            ++requests;
            // The space after the path makes the match exact: /Group/Ask?again already counts as
            // elsewhere, and so does a request that arrives as a GET.
            const bool asked = elsewhere.isEmpty() || request.startsWith("POST /Group/Ask ");
            socket->write((asked ? head_ : elsewhere) + "Content-Length: " + QByteArray::number(body_.size()) +
                          "\r\nConnection: close\r\n\r\n" + body_);
            socket->disconnectFromHost();
        });
    }

private:
    QByteArray head_;
    QByteArray body_;
};

class Request : public ClientTest {
protected:
    void Post(const QString& url = "https://example.test/Group/Ask", const Form& form = {}, int timeout = 0) {
        WebRequestExtensions::Post<FeedBackJson>(
            url, form, [this](const auto& reply) { answers.push_back(reply.has_value()); }, timeout);
    }

    /// The callback comes once, later, and also when the screen has changed meanwhile.
    void ExpectFailure(const QString& error) {
        SCOPED_TRACE(error.toStdString());
        answers.clear();
        device.errors.clear();
        Post();
        // Post() has returned without calling back, and the scene changes before the first step,
        // so the answer below can't depend on the screen that asked.
        EXPECT_TRUE(answers.empty());
        runtime->Load(scene::SceneName::Title);
        Step(5);
        EXPECT_THAT(answers, ElementsAre(false));
        ASSERT_EQ(device.errors.size(), 1);
        EXPECT_TRUE(device.errors[0].contains("\nError:" + error)) << device.errors[0].toStdString();
    }

    std::vector<bool> answers;
};

TEST_F(Request, SendsFieldsInOrderAndLogsNoSuccess) {
    const QLocale before;
    QLocale::setDefault(QLocale("de_DE"));  // whose decimal point is a comma
    fake.AnswerHex("Ask", "91 C0");
    Post("https://example.test/Group/Ask", {{"z", "a+b &=東"}, {"n", -3}, {"on", true}, {"x", 1.0}, {"y", 4.f / 3}}, 5);
    EXPECT_TRUE(answers.empty());
    Step(3);
    EXPECT_THAT(answers, ElementsAre(true));
    // A space becomes %20 and not +, a real plus becomes %2B, and 東 its three UTF-8 bytes. true is
    // sent as 1, 1.0 loses its decimals, and 4/3 keeps six of them behind a point despite the
    // German locale.
    EXPECT_THAT(fake.Sent("Ask"), ElementsAre("z=a%2Bb%20%26%3D%E6%9D%B1&n=-3&on=1&x=1&y=1.333333"));
    EXPECT_EQ(device.virtualHttp->sent[0].timeoutSeconds, 5);
    EXPECT_TRUE(device.log.isEmpty());
    QLocale::setDefault(before);
}

TEST_F(Request, EveryFailureGivesOneEntryAndOneEmptyCallback) {
    device.virtualHttp->online = false;
    ExpectFailure("インターネットに接続していません");
    EXPECT_TRUE(fake.Sent("Ask").isEmpty());
    device.virtualHttp->online = true;

    // The body alone would decode as a success: 91 C0 is an array whose only element, the error,
    // is nil. So it is the status that makes this fail.
    fake.Respond("Ask", {true, 500, "Internal Server Error", QByteArray::fromHex("91 C0")});
    ExpectFailure("Internal Server Error");
    // In turn: an error text from the server, nil in place of a reply, no bytes, an array of two
    // that ends after its first element, and one with the text "1" where the other replies have a
    // number.
    for (const auto& [hex, error] : {std::pair{"91 A4 62757379", "busy"},
                                     {"C0", "The reply is nil"},
                                     {"", "The reply can't be decoded"},
                                     {"92 C0", "The reply can't be decoded"},
                                     {"92 C0 A131", "The reply can't be decoded"}}) {
        fake.AnswerHex("Ask", hex);
        ExpectFailure(error);
    }
    fake.Respond("Ask", {true, 200, {}, LongReply(WebRequestExtensions::kReplyLimit + 1)});
    ExpectFailure("The reply is longer than");
}

TEST_F(Request, AReplyOverTheLimitIsCutOffWhileItArrives) {
    constexpr qint64 limit = WebRequestExtensions::kReplyLimit;
    // A reply of exactly the limit passes. Each size comes announced and unannounced, so the limit
    // has to hold for the bytes received and not just for a length known beforehand.
    for (const auto& [size, announced] :
         {std::pair{limit, true}, {limit, false}, {16 * limit, true}, {16 * limit, false}}) {
        SCOPED_TRACE(testing::Message() << size << (announced ? " bytes, announced" : " bytes"));
        answers.clear();
        device.errors.clear();
        const StreamingServer server({size, announced, LongReplyHead(size)});
        Post(server.Url(), {}, 20);
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 30));
        EXPECT_THAT(answers, ElementsAre(size <= limit));
        if (size <= limit) continue;
        ASSERT_EQ(device.errors.size(), 1);
        EXPECT_THAT(device.errors[0].toStdString(), testing::HasSubstr("The reply is longer than"));
        // For 16 times the limit a quarter is 4 times the limit. That leaves room for what the
        // sockets buffer and still shows that the client stopped long before the end.
        EXPECT_LT(server.Written(), size / 4);
    }
}

TEST_F(Request, AWholeReplyHasADeadlineAndSilenceHasOneToo) {
    // A success of eight bytes: no error, a result, and six bytes past the layout.
    FlakyServer server([](const QString&, const QByteArray&) { return QByteArray::fromHex("93 A0 01 A5 6162636465"); });
    server.trickleSeconds = 0.5;
    for (const auto fault : {FlakyServer::Fault::Trickle, FlakyServer::Fault::Silence}) {
        answers.clear();
        device.errors.clear();
        server.faults = {fault};
        QElapsedTimer watch;
        watch.start();
        Post(server.Url("/Group/Ask"), {}, 2);
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 30));
        EXPECT_THAT(answers, ElementsAre(false)) << "a byte every half second is no answer within 2 seconds";
        // Lies between the timeout of 2 seconds and the 4 or more that nine bytes take at half a
        // second each. If every byte started the timeout anew, the trickle would run to its end
        // and fail here.
        EXPECT_LT(watch.elapsed(), 3500);
        ASSERT_EQ(device.errors.size(), 1);
        EXPECT_THAT(device.errors[0].toStdString(), testing::HasSubstr("Error:Operation canceled"));
    }
    answers.clear();
    Post(server.Url("/Group/Ask"), {}, 2);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 30));
    EXPECT_THAT(answers, ElementsAre(true)) << "the same reply in one piece";
}

TEST_F(Request, GoesInClearOnlyToThisMachine) {
    fake.Answer<FeedBackJson>("Ask");
    for (const char* url : {"https://general.example/Group/Ask", "http://127.0.0.1:8080/Group/Ask",
                            "http://[::1]:8080/Group/Ask", "http://localhost/Group/Ask"}) {
        answers.clear();
        Post(url);
        Step(2);
        EXPECT_THAT(answers, ElementsAre(true)) << url;
    }
    for (const char* url :
         {"http://general.example/Group/Ask", "HTTP://192.0.2.2/Group/Ask", "http://127.0.0.1.example/Group/Ask",
          "http://127.0.0.1@general.example/Group/Ask", "ftp://general.example/Group/Ask", "file:///tmp/Group/Ask"}) {
        answers.clear();
        device.errors.clear();
        const auto sent = device.virtualHttp->sent.size();
        Post(url);
        Step(2);
        EXPECT_THAT(answers, ElementsAre(false)) << url;
        EXPECT_EQ(device.virtualHttp->sent.size(), sent) << url;
        EXPECT_THAT(device.errors.join('\n').toStdString(), testing::HasSubstr("Only https:// is accepted")) << url;
    }
}

// Another port of the same host is another program, which the user id must not reach either.
TEST_F(Request, ARedirectStaysWithinItsOrigin) {
    const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Type: application/x-msgpack\r\n",
                     reply = QByteArray::fromHex("91 C0");
    // `far` has another address, `near` the same address and another port. Both would answer with
    // a success, so a redirect followed wrongly shows in the answer as well as in their counts.
    Answerer far(QHostAddress("127.0.0.2"), ok, reply), near(QHostAddress::LocalHost, ok, reply);
    ASSERT_TRUE(far.isListening()) << "This test needs the loopback address 127.0.0.2.";
    const QString byName = QString("http://localhost:%1/Group/Ask").arg(near.serverPort());
    // 307 and 308 make a client repeat the POST with its body, which here holds the id. Refused
    // are another address, another name for this machine and another port; a Location that is just
    // a path stays on the server and is followed.
    for (const auto& [status, to, followed] : {std::tuple{"307", far.Url(), false},
                                               {"302", byName, false},
                                               {"308", near.Url("/Group/Other"), false},
                                               {"308", QString("/Group/Other"), true},
                                               {"307", QString("/Group/Ask?again"), true}}) {
        SCOPED_TRACE(status + (" to " + to).toStdString());
        far.requests = near.requests = 0;
        answers.clear();
        device.errors.clear();
        Answerer redirecting(QHostAddress::LocalHost,
                             "HTTP/1.1 " + QByteArray(status) + " Moved\r\nLocation: " + to.toLatin1() + "\r\n", reply);
        // Other paths get a plain success, so a redirect that is followed ends after one hop and
        // doesn't loop.
        redirecting.elsewhere = ok;
        Post(redirecting.Url(), {{"generateId", "0123456789abcdef0123456789abcdef"}}, 5);
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 10));
        EXPECT_THAT(answers, ElementsAre(followed));
        EXPECT_EQ(far.requests + near.requests, 0);
        EXPECT_EQ(redirecting.requests, followed ? 2 : 1);
        if (!followed) {
            EXPECT_THAT(device.errors.join(' ').toStdString(), testing::HasSubstr("A redirect to another origin"));
        }
    }
}

/// A server on 127.0.0.1 with a certificate of its own, which nothing trusts unless a test says so.
class TlsServer : public QSslServer {
public:
    // Makes a key and a self-signed certificate in `folder`, then listens. If the openssl command
    // is missing or fails, the constructor returns early and the server never listens, so a test
    // checks isListening() before it goes on.
    explicit TlsServer(const QString& folder) {
        const QString key = folder + "/key.pem";
        QProcess openssl;
        // The address must stand in subjectAltName, because a client that trusts the certificate
        // still compares it with the host it asked for.
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                  "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key,
                                  "-out", folder + "/cert.pem"});
        if (!openssl.waitForFinished() || openssl.exitCode() != 0) return;
        certificate = QSslCertificate(*platform::ReadFile(folder + "/cert.pem"));
        auto tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate);
        tls.setPrivateKey(QSslKey(*platform::ReadFile(key), QSsl::Ec));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        setSslConfiguration(tls);
        listen(QHostAddress::LocalHost);
    }

    QString Url() const { return QString("https://127.0.0.1:%1/Group/Ask").arg(serverPort()); }

    QSslCertificate certificate;
};

TEST_F(Request, RefusesAnUntrustedCertificate) {
    TlsServer server(device.device->dataPath);
    ASSERT_TRUE(server.isListening()) << "This test needs the openssl command.";

    // The handshake fails before any HTTP is exchanged, so this test needs no code that answers a
    // request.
    Post(server.Url(), {}, 5);
    Step(3);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(device.errors.join(' ').toStdString(), testing::HasSubstr("self-signed"));
}

TEST_F(Request, ARedirectNeverLeavesTls) {
    TlsServer server(device.device->dataPath);
    ASSERT_TRUE(server.isListening()) << "This test needs the openssl command.";
    const QSslConfiguration untrusting = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = untrusting;
    trusting.addCaCertificate(server.certificate);
    // With the certificate trusted the handshake succeeds, and the redirect is the only thing left
    // to refuse.
    QSslConfiguration::setDefaultConfiguration(trusting);
    // The default configuration is shared by the whole process. The guard puts it back on every
    // return, also when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(untrusting); });

    Answerer plain(QHostAddress::LocalHost, "HTTP/1.1 200 OK\r\nContent-Type: application/x-msgpack\r\n",
                   QByteArray::fromHex("91 C0"));
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, to = plain.Url()] {
                if (!socket->readAll().contains("\r\n\r\n")) return;
                socket->write("HTTP/1.1 307 Moved\r\nLocation: " + to.toLatin1() +
                              "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        }
    });

    Post(server.Url(), {{"generateId", "0123456789abcdef0123456789abcdef"}}, 5);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 10));
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(plain.requests, 0) << "the id went out in clear";
    EXPECT_THAT(device.errors.join(' ').toStdString(), testing::HasSubstr("A redirect to another origin"));
}

TEST_F(Request, PairsBecomeAFormOnlyWhenTheyAreWhole) {
    EXPECT_EQ(EncodeForm(WebRequestExtensions::ToForm({"a", "1", "b", "2"})), "a=1&b=2");
    EXPECT_THROW(WebRequestExtensions::ToForm({"a", "1", "b"}), std::invalid_argument);
}

TEST_F(Request, EachServerHasItsOwnTestMode) {
    for (const char* key : {"general", "generalTesting", "event", "eventTesting"}) {
        device.configuration.Set(QString("Url/") + key, key);
    }
    // Each entry above holds its own name, so a URL tells which one was read. Only the event
    // server is switched: the user's URL still starts with "general".
    device.configuration.Set("Url/eventTestMode", "true");
    EXPECT_EQ(Url::User("Log in"), "general/User/Log in");
    EXPECT_EQ(Url::TVGetsureiKai("GetGetsureiKai"), "eventTesting/GetsureiKai/GetGetsureiKai");
}

TEST_F(Request, JsonClientTellsItsOutcomesApart) {
    using enum JsonConnectionStatus;
    // A success needs eof and no error. "[1]" is valid JSON but no object, "{eof}" is no JSON at
    // all, and the last response is never done, so it runs into the client's own time limit.
    const std::pair<platform::HttpResponse, JsonConnectionStatus> cases[] = {
        {{true, 200, {}, R"({"eof":true})"}, Success},
        {{true, 200, {}, R"({"eof":true,"error":"busy"})"}, Failure},
        {{true, 200, {}, "{}"}, Failure},
        {{true, 200, {}, "[1]"}, JsonLack},
        {{true, 200, {}, "{eof}"}, JsonDeserializationFailure},
        {{true, 404, "Not Found"}, WWWError},
        {{false}, TimeOut},
    };
    for (const auto& [response, status] : cases) {
        answers.clear();
        fake.Respond("Json", response);
        const JsonController<JsonBase> request(
            "https://example.test/Json", [&](const JsonBase&) { answers.push_back(true); },
            [&] { answers.push_back(false); });
        // Has to be longer than the client's own time limit, by which the last case ends.
        ASSERT_TRUE(RunUntil([&] { return request.IsComplete(); }, 31));
        EXPECT_EQ(request.CurrentStatus(), status);
        EXPECT_THAT(answers, ElementsAre(status == Success));
    }
}

TEST_F(Request, JsonClientPostsOnlyAWholeForm) {
    const auto send = [&](const QVariantList& parameters) {
        JsonController<JsonBase>("https://example.test/Json", {}, {}, parameters);
        return device.virtualHttp->sent.back();
    };
    // A list repeats its key for each element: 1 gives a=1, a null inside it a=, and the inner
    // list a=x and a=y. A null directly behind a key drops the key.
    EXPECT_EQ(send({"a", QVariantList{1, QVariant(), QStringList{"x", "y"}}, "gone", QVariant(), "b", 2}).body,
              "a=1&a=&a=x&a=y&b=2");
    // Three items can't be paired, so no form is sent and the request becomes a GET.
    EXPECT_EQ(send({"a", 1, "b"}).method, platform::HttpRequest::Method::Get);
}
