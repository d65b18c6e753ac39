// The stand-in server is what the window tests and the demo stand on: its replies must be what they
// claim to be, read by the same parser the window uses.
#include "AseReply.h"
#include "query/AsePacket.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using standin::ReplyMode;
using standin::ServerState;

namespace {

query::ServerInfo parse(const ServerState &state)
{
    query::ServerInfo info;
    query::parseASEPacket(standin::buildReply(state), 0, info);
    return info;
}

TEST(StandinAse, SettingsChangeTheReply)
{
    ServerState state;
    QString error;
    // The euro sign is not in Latin-1, so the name comes back whole only if building and parsing
    // agree on a wider encoding.
    for (const QString &line :
         {u"name=Bridge Café €"_s, u"players=16"_s, u"max=16"_s, u"type=Duel"_s, u"map=Pit"_s})
        ASSERT_TRUE(standin::applySetting(state, line, &error)) << error.toStdString();
    const query::ServerInfo info = parse(state);
    EXPECT_EQ(info.serverName, u"Bridge Café €"_s);
    EXPECT_EQ(info.gameType, u"Duel"_s);
    EXPECT_EQ(info.map, u"Pit"_s);
    EXPECT_EQ(info.players, u"16"_s);
    EXPECT_EQ(info.maxPlayers, u"16"_s);

    EXPECT_FALSE(standin::applySetting(state, u"players=many"_s, &error));
    EXPECT_FALSE(standin::applySetting(state, u"mode=loud"_s, &error));
    EXPECT_FALSE(standin::applySetting(state, u"colour=red"_s, &error));
    // The refused "many" leaves the 16 set earlier, not a 0 from a failed conversion.
    EXPECT_EQ(state.players, 16);
}

TEST(StandinAse, BrokenModesBreakWhereTheySay)
{
    ServerState state;
    state.mode = ReplyMode::Cut;
    // Fields read before the break are kept; those after it stay empty.
    query::ServerInfo cut = parse(state);
    EXPECT_EQ(cut.gameType, u"Capture"_s);
    EXPECT_TRUE(cut.map.isEmpty());
    EXPECT_TRUE(cut.maxPlayers.isEmpty());

    state.mode = ReplyMode::ZeroLength;
    query::ServerInfo zero = parse(state);
    EXPECT_EQ(zero.gamePort, u"23073"_s);
    EXPECT_TRUE(zero.serverName.isEmpty());
    EXPECT_TRUE(zero.maxPlayers.isEmpty());

    state.mode = ReplyMode::BadTag;
    EXPECT_EQ(parse(state), query::ServerInfo{});
    state.mode = ReplyMode::Garbage;
    EXPECT_EQ(parse(state), query::ServerInfo{});
    state.mode = ReplyMode::Silent;
    EXPECT_TRUE(standin::buildReply(state).isEmpty());
}

TEST(StandinAse, BigReplyIsEightKilobytesAndStillWhole)
{
    ServerState state;
    state.mode = ReplyMode::Big;
    const QByteArray reply = standin::buildReply(state);
    EXPECT_EQ(reply.size(), 8192);
    // The cut reply loses this field, so reading 16 here shows the parser got past that point.
    EXPECT_EQ(parse(state).maxPlayers, u"16"_s);
}

} // namespace
