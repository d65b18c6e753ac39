// Remembered passwords in a real secret store (GNOME Keyring on a private session bus, started by
// with-keyring.sh), and nothing kept anywhere when no store answers.
#include "platform/SecretStore.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using platform::SecretStore;

namespace {

// The answer of one call, waited for.
template <typename Call> SecretStore::Result await(Call call)
{
    std::optional<SecretStore::Result> result;
    call([&result](const SecretStore::Result &r) { result = r; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000)) << "the store never answered";
    return result.value_or(SecretStore::Result{});
}

bool keyringRunning()
{
    return qEnvironmentVariableIsSet("KESTRUN_TEST_KEYRING_HOME");
}

// True when `needle` is in any file under `folder`.
bool anyFileHolds(const QString &folder, const QByteArray &needle)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(needle))
            return true;
    }
    return false;
}

} // namespace

TEST(SecretStore, KeepsAPasswordPerServerUntilForgotten)
{
    if (!keyringRunning())
        GTEST_SKIP() << "no private GNOME Keyring (run through with-keyring.sh with gnome-keyring installed)";
    SecretStore store(u"Kestrun test"_s);
    const QString clan = u"127.0.0.1:23073"_s, other = u"127.0.0.2:23073"_s;
    EXPECT_EQ(await([&](auto done) { store.read(clan, done); }).outcome, SecretStore::Outcome::NotFound);
    EXPECT_EQ(await([&](auto done) { store.write(clan, u"first"_s, done); }).outcome,
              SecretStore::Outcome::Done);
    EXPECT_EQ(await([&](auto done) { store.write(other, u"päss wörd|;$(x)"_s, done); }).outcome,
              SecretStore::Outcome::Done);
    EXPECT_EQ(await([&](auto done) { store.write(clan, u"second"_s, done); }).outcome,
              SecretStore::Outcome::Done);

    const SecretStore::Result read = await([&](auto done) { store.read(clan, done); });
    EXPECT_EQ(read.outcome, SecretStore::Outcome::Done);
    EXPECT_EQ(read.secret, u"second"_s);
    EXPECT_EQ(await([&](auto done) { store.read(other, done); }).secret, u"päss wörd|;$(x)"_s);

    EXPECT_EQ(await([&](auto done) { store.forget(clan, done); }).outcome, SecretStore::Outcome::Done);
    EXPECT_EQ(await([&](auto done) { store.read(clan, done); }).outcome, SecretStore::Outcome::NotFound);
    EXPECT_EQ(await([&](auto done) { store.read(other, done); }).outcome, SecretStore::Outcome::Done)
        << "forgetting one server keeps the others";
    // The keyring keeps its entries encrypted: the password is in none of the home's files.
    EXPECT_FALSE(anyFileHolds(qEnvironmentVariable("KESTRUN_TEST_KEYRING_HOME"), "päss wörd"));
}

TEST(SecretStore, WithoutAStoreNothingIsKeptAndTheReasonIsGiven)
{
    // A session bus nobody listens on: no secret service on this desktop.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kestrun-test-bus");
    SecretStore store(u"Kestrun test"_s);
    const SecretStore::Result written =
        await([&](auto done) { store.write(u"127.0.0.1:23073"_s, u"never-kept-anywhere"_s, done); });
    EXPECT_EQ(written.outcome, SecretStore::Outcome::Unavailable);
    EXPECT_FALSE(written.why.isEmpty());
    EXPECT_EQ(await([&](auto done) { store.read(u"127.0.0.1:23073"_s, done); }).outcome,
              SecretStore::Outcome::Unavailable);
    // No clear-text fallback: neither the home nor the settings folders hold it.
    const QString home = qEnvironmentVariable("HOME");
    if (keyringRunning()) {
        EXPECT_FALSE(anyFileHolds(home, "never-kept-anywhere"));
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}
