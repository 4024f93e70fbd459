// The HTTP client over real loopback connections: what goes on the wire, answers of every kind,
// transport failures, cancelling, and certificate checks on https.
#include <httplib.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/HttpClient.h"
#include "support/ClosedPort.h"
#include "support/TempFolder.h"

using namespace std::chrono_literals;
using platform::HttpClient;
using platform::HttpOperation;

namespace {

// Polls as a frame loop would, until the operation is done or a generous bound of real time passes.
bool PollUntilDone(HttpClient& client, const HttpOperation& operation) {
    // Uses the steady clock so that a change of the system time can neither cut the wait short nor
    // stretch it. When the bound passes the result is false, so a transfer that hangs fails its
    // test instead of blocking the run.
    const auto bound = std::chrono::steady_clock::now() + 20s;
    while (!operation.IsDone() && std::chrono::steady_clock::now() < bound) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    return operation.IsDone();
}

// A loopback server (plain or TLS) on a free port, serving on its own thread.
class LoopServer {
public:
    explicit LoopServer(std::unique_ptr<httplib::Server> server) : m_server(std::move(server)) {
        // One request per connection: the server closes it after the answer, so no idle kept-alive
        // connection holds a worker of the server when it is stopped.
        m_server->set_keep_alive_max_count(1);
        m_server->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            // Holds the answer back until the server is being destroyed. The 30 s cap is longer
            // than the 20 s of PollUntilDone, so a test that waits on this path sees no answer
            // within its own bound.
            m_wake.wait_for(lock, 30s, [this] { return m_stopping; });
            res.set_content("late", "text/plain");
        });
        // Binding happens on the constructing thread, before the serving thread starts, so the
        // port is known as soon as the constructor returns. The wait for the running state that
        // follows keeps a test from connecting, or the destructor from stopping the server, before
        // it listens.
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running()) std::this_thread::sleep_for(1ms);
    }
    // The order matters: a handler sleeping in /slow must be told to stop and woken first, or
    // stopping and joining would wait for its 30 s to run out. The flag is set under the mutex so
    // that the handler cannot miss the change between testing it and going to sleep.
    ~LoopServer() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_server->stop();
        // Joining here, in the destructor's body, ends the serving thread before the mutex, the
        // condition and the server it uses are destroyed.
        m_thread.join();
    }
    httplib::Server& operator*() { return *m_server; }
    std::string Url(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
};

// The server is declared before the client, so the client is destroyed first and drops its
// transfers while the server still runs.
class HttpClientTest : public testing::Test {
protected:
    LoopServer m_server{std::make_unique<httplib::Server>()};
    HttpClient m_client;
};

}  // namespace

TEST_F(HttpClientTest, PostFormSendsEncodedFieldsWithALengthAndNoChunking) {
    httplib::Request seen;
    (*m_server).Post("/form", [&seen](const httplib::Request& req, httplib::Response& res) {
        seen = req;
        res.status = 201;
        res.set_content("got", "text/plain");
    });
    const std::string big(5000, 'a');  // large enough for curl to ask for "100 Continue" by default
    const HttpClient::Fields fields{{"p", "00ff"}, {"sessId", "a b+c&d=\xc3\xa9/~"}, {"big", big}};

    const auto op = m_client.PostForm(m_server.Url("http", "/form"), fields);
    ASSERT_TRUE(PollUntilDone(m_client, *op));

    EXPECT_EQ(op->StatusCode(), 201);
    EXPECT_EQ(op->Body(), "got");
    EXPECT_EQ(op->Error(), "");
    EXPECT_FALSE(op->Failed());
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    // Fields keep their given order. In the second value the space becomes %20 rather than a plus
    // sign, the plus becomes %2B, and the two UTF-8 bytes C3 A9 are escaped one by one, while the
    // tilde stays as it is. The server's own decoding further down confirms that the value
    // survives the round trip.
    EXPECT_EQ(seen.body, "p=00ff&sessId=a%20b%2Bc%26d%3D%C3%A9%2F~&big=" + big);
    EXPECT_EQ(seen.get_header_value("Content-Length"), std::to_string(seen.body.size()));
    EXPECT_FALSE(seen.has_header("Transfer-Encoding"));
    EXPECT_FALSE(seen.has_header("Expect"));
    EXPECT_EQ(seen.get_param_value("sessId"), "a b+c&d=\xc3\xa9/~");
    EXPECT_EQ(m_client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, GetGivesTheStatusAndBodyOfEveryAnswer) {
    (*m_server).Get("/file", [](const httplib::Request&, httplib::Response& res) {
        // The length is given because the body holds a NUL: 6 bytes, the NUL and 5 more make 12.
        // Built from the bare literal, the string would end after the first 6, and the test would
        // no longer show that binary bodies come through whole.
        res.set_content(std::string("bundle\0bytes", 12), "application/octet-stream");
    });
    (*m_server).Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("nope", "text/plain");
    });
    const struct {
        const char* path;
        long status;
        std::string body;
    } cases[] = {{"/file", 200, std::string("bundle\0bytes", 12)}, {"/missing", 404, "nope"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto op = m_client.Get(m_server.Url("http", c.path));
        ASSERT_TRUE(PollUntilDone(m_client, *op));
        EXPECT_EQ(op->StatusCode(), c.status);
        EXPECT_EQ(op->Body(), c.body);
        // A 404 is an answer like any other: Failed reports a transfer that broke, not a status
        // the server chose to send.
        EXPECT_FALSE(op->Failed()) << op->Error();
    }
}

TEST_F(HttpClientTest, TransportFailuresEndWithAnErrorAndTheStatusThatCame) {
    (*m_server).Get("/cut", [](const httplib::Request&, httplib::Response& res) {
        // Announces 100 bytes and then gives up without sending one. The client has the headers
        // and their status 200 by then, but the body never becomes complete, so the transfer has
        // to fail while keeping that status.
        res.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    });
    const int closedPort = ClosedPort();
    const struct {
        const char* name;
        std::string url;
        HttpClient::Limits limits;
        long status;
        // Text the error must contain. An empty string is found in any text, so those rows merely
        // need some error, whose wording comes from below the client. The same field also tells
        // the loop which row must report TimedOut.
        const char* errorHas;
    } cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/x", {}, 0, ""},
        {"cut after the headers", m_server.Url("http", "/cut"), {}, 200, ""},
        {"own total timeout", m_server.Url("http", "/slow"), {.connect = 10s, .total = 300ms}, 0, "timed out"},
        {"not http", "ftp://127.0.0.1:" + std::to_string(closedPort) + "/x", {}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto op = m_client.Get(c.url, c.limits);
        ASSERT_TRUE(PollUntilDone(m_client, *op));
        EXPECT_TRUE(op->Failed());
        EXPECT_NE(op->Error(), "");
        EXPECT_NE(op->Error().find(c.errorHas), std::string::npos) << op->Error();
        EXPECT_EQ(op->StatusCode(), c.status);
        EXPECT_FALSE(op->Cancelled());
        EXPECT_EQ(op->TimedOut(), std::string(c.errorHas) == "timed out");
        EXPECT_FALSE(op->TooLarge());
    }
    EXPECT_EQ(m_client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, AnswersOverTheSizeLimitFailWithNoBodyKept) {
    (*m_server).Get("/sized", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(1000, 'x'), "text/plain");
    });
    // No length announced and no end: the client must stop it.
    (*m_server).Get("/endless", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
            const std::string chunk(64 * 1024, 'y');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    // The limit is inclusive: a body of 1000 bytes passes at 1000 and fails at 999. For the
    // endless answer the limit is 1048576 bytes, which 16 chunks of 65536 fill exactly, so it is
    // the data after those that has to stop the transfer.
    const struct {
        const char* path;
        std::size_t limit;
        bool tooLarge;
    } cases[] = {{"/sized", 1000, false}, {"/sized", 999, true}, {"/endless", 1 << 20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " with a limit of " + std::to_string(c.limit));
        const auto op = m_client.Get(m_server.Url("http", c.path), {.maxBodyBytes = c.limit});
        ASSERT_TRUE(PollUntilDone(m_client, *op));
        EXPECT_EQ(op->TooLarge(), c.tooLarge);
        EXPECT_EQ(op->Failed(), c.tooLarge);
        // The headers came before the limit was passed, so the status is kept even where the body
        // is thrown away.
        EXPECT_EQ(op->StatusCode(), 200);
        if (c.tooLarge) {
            EXPECT_EQ(op->Error(), "the answer is larger than its limit of " + std::to_string(c.limit) + " bytes");
            EXPECT_EQ(op->Body(), "");
        } else {
            EXPECT_EQ(op->Body().size(), 1000u);
        }
        EXPECT_FALSE(op->TimedOut());
    }
    EXPECT_EQ(m_client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, CancelEndsATransferAtOnceAndSoDoesTheClientsEnd) {
    const auto op = m_client.Get(m_server.Url("http", "/slow"));
    // Gives the transfer some 20 ms of polling to get under way, so that the cancel hits a request
    // in progress rather than one just created.
    for (int i = 0; i < 20; ++i) {
        m_client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(op->IsDone());
    m_client.Cancel(op);
    // No Poll lies between the cancel and this check: Cancel itself must finish the operation and
    // take it off the active count.
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Cancelled());
    EXPECT_EQ(op->Error(), "cancelled");
    EXPECT_EQ(m_client.ActiveCount(), 0u);
    m_client.Poll();
    m_client.Cancel(op);  // done: nothing changes
    EXPECT_EQ(op->Error(), "cancelled");

    // Held outside the inner scope so that the operation can still be read after the client that
    // started it is gone. Destroying that client has to leave it done and cancelled rather than
    // pending for ever.
    std::shared_ptr<HttpOperation> left;
    {
        HttpClient other;
        left = other.Get(m_server.Url("http", "/slow"));
        other.Poll();
        m_client.Cancel(left);  // not this client's: left running
        EXPECT_FALSE(left->IsDone());
    }
    EXPECT_TRUE(left->Cancelled());
}

TEST_F(HttpClientTest, AStartedTransferIsSentAtOnceAndItsAnswerTakenByTheNextPoll) {
    // Atomic because the logger runs on the server's threads while the test thread reads the
    // count.
    std::atomic<int> written{0};
    (*m_server).set_logger([&written](const httplib::Request&, const httplib::Response&) { ++written; });
    (*m_server).Post("/form", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("got " + req.get_param_value("p"), "text/plain");
    });
    // A budget no descheduling of a loaded machine outlasts: the start drives until it would block.
    HttpClient client({.caFile = {}, .driveBudget = 10s});
    // Repeats the request on the same client, so the guarantee is also checked once earlier
    // transfers have finished. The count grows by one per round, which is why round i waits for
    // the value i.
    for (int i = 1; i <= 3; ++i) {
        const auto op = client.PostForm(m_server.Url("http", "/form"), {{"p", std::to_string(i)}});
        // No Poll yet: the start alone connected and sent the request.
        const auto bound = std::chrono::steady_clock::now() + 20s;
        while (written < i && std::chrono::steady_clock::now() < bound) std::this_thread::sleep_for(1ms);
        ASSERT_EQ(written, i) << "request " << i << " did not go out with its start";
        EXPECT_FALSE(op->IsDone()) << "a transfer completes in a Poll, never inside its start";
        client.Poll();
        ASSERT_TRUE(op->IsDone()) << "the answer of request " << i << " was there but the Poll did not take it";
        EXPECT_EQ(op->Body(), "got " + std::to_string(i));
    }
}

TEST_F(HttpClientTest, WaitingEndsWhenTheAnswerComesAndThePollTakesIt) {
    (*m_server).Get("/now", [](const httplib::Request&, httplib::Response& res) { res.set_content("here", "text/plain"); });
    const auto op = m_client.Get(m_server.Url("http", "/now"));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3 && !op->IsDone(); ++i) {  // the connection's own events may end a wait first
        // The deadline is one fixed point 60 s after the start, not 60 s per round. A wait that
        // ignored the arriving answer would run to that point and break the 30 s check below,
        // while a working one returns in a moment.
        m_client.WaitUntil(start + 60s);
        m_client.Poll();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "the waits ran to their end";
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(op->Body(), "here");
}

TEST(HttpClientFormTest, EncodesEverythingButUnreservedCharacters) {
    EXPECT_EQ(HttpClient::FormEncode({}), "");
    // Pairs are joined with & and =, an empty value still gets its =, and keys are escaped like
    // values, so the space in the second key becomes %20. Letters, digits and - . _ ~ pass through
    // unchanged.
    EXPECT_EQ(HttpClient::FormEncode({{"a", ""}, {"k y", "Az09-._~ !*'();:@&=+$,/?#[]%"}}),
              "a=&k%20y=Az09-._~%20%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%23%5B%5D%25");
}

namespace {

// A self-signed certificate for the given subjectAltName and its key, as PEM files.
struct Certificate {
    // Paths of the written files, not their contents. They are usable while the folder they were
    // made in exists.
    std::string certFile, keyFile;
};

// Builds the certificate in memory, signs it with its own fresh key and writes both out. The
// alternative name is what a client compares with the host in the URL, so it decides for which
// address the certificate is good.
Certificate MakeCertificate(const TempFolder& dir, const std::string& name, const std::string& altName) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // Version numbers count from zero here, so 2 means X.509 version 3, the one that allows the
    // extensions added below.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until a day ahead, in seconds relative to now. The hour in the past
    // keeps a small difference between clocks from making the certificate not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback test"),
                               -1, -1, 0);
    // Issuer and subject are the same name, which together with signing by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(cert, subject);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate stands as both issuer and subject for building extensions. The context has
    // no configuration database, so the values must be complete in themselves.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // Marking it as a CA lets the same file be handed to a client as its trusted root, as the
    // trusted rows of the test below do.
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, altName}, std::pair{NID_basic_constraints, std::string("critical,CA:TRUE")}}) {
        X509_EXTENSION* ext = X509V3_EXT_nconf_nid(nullptr, &ctx, nid, value.c_str());
        X509_add_ext(cert, ext, -1);
        // X509_add_ext stores a copy, so this extension still belongs to the loop and is freed in
        // each round.
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers the fields and extensions set above; a
    // change after it would make the signature wrong.
    X509_sign(cert, key, EVP_sha256());

    Certificate files{dir / (name + ".crt"), dir / (name + ".key")};
    FILE* out = std::fopen(files.certFile.c_str(), "w");
    PEM_write_X509(out, cert);
    std::fclose(out);
    out = std::fopen(files.keyFile.c_str(), "w");
    // Written without a cipher or passphrase, so the server can load the key without asking for
    // one.
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(cert);
    EVP_PKEY_free(key);
    return files;
}

}  // namespace

TEST(HttpClientTlsTest, HttpsChecksThePeersCertificateAndHostName) {
    TempFolder dir;
    const Certificate loopback = MakeCertificate(dir, "loopback", "IP:127.0.0.1");
    const Certificate elsewhere = MakeCertificate(dir, "elsewhere", "DNS:other.example");
    // Each refusal has its own cause. The first row has the right address but no trust, the third
    // has trust but names other.example while the URL asks for 127.0.0.1. The middle row differs
    // from the first by the trusted file alone, which shows that the refusal came from the missing
    // trust.
    const struct {
        const char* name;
        Certificate served;
        std::string trusted;  // empty: the system's certificates
        bool answered;
    } cases[] = {
        {"untrusted self-signed", loopback, "", false},
        {"trusted", loopback, loopback.certFile, true},
        {"trusted but for another host", elsewhere, elsewhere.certFile, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A server is bound to one certificate when it is constructed, so each row starts its own,
        // and the client is new as well because its trusted file is an option given at
        // construction.
        LoopServer server(std::make_unique<httplib::SSLServer>(c.served.certFile.c_str(), c.served.keyFile.c_str()));
        (*server).Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
        HttpClient client(HttpClient::Options{.caFile = c.trusted});
        const auto op = client.Get(server.Url("https", "/hello"));
        ASSERT_TRUE(PollUntilDone(client, *op));
        if (c.answered) {
            EXPECT_FALSE(op->Failed()) << op->Error();
            EXPECT_EQ(op->StatusCode(), 200);
            EXPECT_EQ(op->Body(), "hi");
        } else {
            EXPECT_TRUE(op->Failed());
            // The TLS handshake breaks off before any HTTP is exchanged, so there is no status to
            // report, unlike a transfer cut after its headers.
            EXPECT_EQ(op->StatusCode(), 0);
            EXPECT_EQ(op->Body(), "");
        }
    }
}
