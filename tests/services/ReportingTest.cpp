/*
 * Checks what leaves the device for the analytics collector and for the install referrer's
 * registration. The analytics hits are read from a real loopback server, so their exact request
 * lines count, while the referrer cases hand over a store answer by hand and read what the fake
 * server was sent. Posted may be called several times in one test, and the registered referrer
 * carries over between those calls.
 */
#include <QTcpServer>
#include <QTcpSocket>

#include "services/analytics/GoogleAnalytics.h"
#include "services/referrer/InstallReferrer.h"
#include "support/client/ClientTest.h"

using namespace services;
using testing::ElementsAre;

using Analytics = ClientTest;

TEST_F(Analytics, SendsNothingWithoutACollectorAndOnlyOverTlsToOne) {
    Mount<GoogleAnalytics>();
    Mount<GoogleAnalyticsScreen>();
    EXPECT_TRUE(device.virtualHttp->sent.empty());
    device.configuration.Set("Analytics/host", "collector.test");
    Mount<GoogleAnalyticsScreen>();
    EXPECT_EQ(device.virtualHttp->sent.at(0).url.scheme(), "https");
}

TEST_F(Analytics, HitsArriveWithTheirKeysInOrder) {
    QTcpServer collector;
    ASSERT_TRUE(collector.listen(QHostAddress::LocalHost));
    QStringList hits;
    QObject::connect(&collector, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = collector.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&hits, socket] {
            // Keeps the method and the path with its query, and drops the protocol version and
            // headers.
            hits << QString(socket->readAll()).section(' ', 0, 1);
            // A length of zero tells the client that the reply is complete.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        });
    });
    // This server speaks no TLS, so the loopback address has to be reached over plain HTTP, unlike
    // the named host above.
    device.configuration.Set("Analytics/host", QString("127.0.0.1:%1").arg(collector.serverPort()));
    device.configuration.Set("Analytics/trackingId", "UA-1");
    device.device->productName = "a game";
    Mount<GoogleAnalytics>();

    GoogleAnalytics::LogScreen("東&");
    Step(2);
    // The Title hit, logged right after the resize, still carries 1280x720; the event two steps
    // later has 720x1280.
    device.display.Resize({720, 1280});
    GoogleAnalytics::LogScreen("Title");
    Step(2);
    Mount<GoogleAnalyticsEvent>().OnClick();
    Step(2);

    // The keys are compared as one string, so their order matters too. The ampersand in the first
    // screen's name must arrive as %26, or it would start a new field.
    const auto hit = [&](const QString& typeAndSize, const QString& subject) -> QString {
        return "GET /collect?v=1&ul=Japanese&" + typeAndSize + "&an=a%20game&a=448166238&tid=UA-1&aid=miruteo&cid=" +
               device.prefs.GetString("GoogleAnalytics.ClientId") + "&_u=.sB&av=" MIRUTEO_VERSION "&_v=ma1b3&" +
               subject + "&qt=2500&z=185";
    };
    EXPECT_THAT(hits,
                ElementsAre(hit("t=appview&sr=1280x720", "cd=%E6%9D%B1%26"), hit("t=appview&sr=1280x720", "cd=Title"),
                            hit("t=event&sr=720x1280", "ec=Click&ea=")));
    EXPECT_TRUE(device.errors.isEmpty());
}

class Referrer : public ClientTest {
protected:
    /// What is posted after the store's answer, which here comes twice.
    QByteArray Posted(const QString& answer) {
        struct Store : platform::Attribution {
            // Holds the callback so that Posted decides when the store answers, and how often.
            void GetReferrer(std::function<void(const QString&)> asking) override { receiver = asking; }
            std::function<void(const QString&)> receiver;
        };
        const auto store = std::make_shared<Store>();
        device.attribution = store;
        // Earlier requests are cleared, so a second registration would show up here as a repeated
        // body after '|'.
        device.virtualHttp->sent.clear();
        fake.Answer("Register");
        InstallReferrer::Initialize("abc");
        store->receiver(answer);
        store->receiver(answer);
        Step(2);
        return fake.Sent("Register").join('|');
    }
};

TEST_F(Referrer, IsRegisteredOnceWhenTheAnswerIsWhole) {
    // An answer needs a referrer and two numbers; here a field is absent, and below the last one
    // is no number.
    EXPECT_EQ(Posted("17,25"), "");
    EXPECT_EQ(Posted("store,17,soon"), "");
    EXPECT_FALSE(InstallReferrer::IsRegistered());

    // The last two commas part the fields, so the referrer keeps its own comma and is a=1,2. The
    // begin time is larger than 32 bits can hold.
    EXPECT_EQ(Posted("a=1,2,17,99999999999"), "generate_id=abc&referrer=a%3D1%2C2&click=17&begin=99999999999");
    EXPECT_TRUE(InstallReferrer::IsRegistered());
    EXPECT_EQ(Posted(",1,2"), "generate_id=abc&referrer=&click=1&begin=2");
    // The empty referrer was posted but left the earlier query in place; the bare word below
    // replaces it with none.
    EXPECT_EQ(InstallReferrer::Query(), NameValueCollection({{"a", {"1", "2"}}}));
    EXPECT_EQ(Posted("word,1,2"), "generate_id=abc&referrer=word&click=1&begin=2");
    EXPECT_FALSE(InstallReferrer::Query());
}

TEST_F(Referrer, IsReadAsAQuery) {
    // Commas and repeated keys both add values in order, a part without '=' goes under the empty
    // key, and a second '=' ends the value, so 東 has just "one".
    const NameValueCollection expected{{"a", {"1", "2", "3"}}, {"b", {"x y"}}, {"", {"lonely"}}, {"東", {"one"}}};
    EXPECT_EQ(HttpUtility::ParseQueryString("a=1,2&b=x+y&lonely&%E6%9D%B1=one=two&a=3"), expected);
}
