/*
 * Checks how the command line becomes a StartOptions value: a request, a home folder, one data
 * file, a zoom factor and an error text. Tables of arguments are passed to readStartOptions and
 * the fields compared with what is expected. Bad input is reported through the Refused request and
 * its exact message.
 */
#include <gtest/gtest.h>

#include "startoptions.h"

namespace {

using Request = StartOptions::Request;

// One command line and the fields it must give. Empty strings mean that the field stays empty, so
// a case also shows what must not be set.
struct Case {
    QStringList args;
    Request request;
    const char* home;
    const char* file;
    const char* error;
};

}  // namespace

TEST(StartOptions, ReadsTheOptionsAndOneDataFile) {
    // A file is recognised by its ending in upper or lower case, as a.Umd shows, but .bgt alone
    // has no name before the ending and is refused. x.txt would be refused on its own, yet
    // --version before it wins. With two files the first stays in the file field and the message
    // names the second.
    const Case cases[] = {
        {{}, Request::Run, "", "", ""},
        {{"--home", "h"}, Request::Run, "h", "", ""},
        {{"--home=h", "Sample.BGT"}, Request::Run, "h", "Sample.BGT", ""},
        {{"dir/x.nws", "--home", "h"}, Request::Run, "h", "dir/x.nws", ""},
        {{"a.Umd"}, Request::Run, "", "a.Umd", ""},
        {{"CAR.ULD"}, Request::Run, "", "CAR.ULD", ""},
        {{"--version", "x.txt"}, Request::Version, "", "", ""},
        {{"--help"}, Request::Help, "", "", ""},
        {{"--home"}, Request::Refused, "", "", "option '--home' needs a folder"},
        {{"--colour"}, Request::Refused, "", "", "unknown option '--colour'"},
        {{"nonsense"}, Request::Refused, "", "", "unknown command 'nonsense'"},
        {{"notes.txt"}, Request::Refused, "", "", "unknown command 'notes.txt'"},
        {{".bgt"}, Request::Refused, "", "", "unknown command '.bgt'"},
        {{"a.bgt", "b.umd"},
         Request::Refused,
         "",
         "a.bgt",
         "only one file can be opened, not also 'b.umd'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const StartOptions options = readStartOptions(c.args);
        EXPECT_EQ(options.request, c.request);
        EXPECT_EQ(options.home, QLatin1StringView(c.home));
        EXPECT_EQ(options.file, QLatin1StringView(c.file));
        EXPECT_EQ(options.error, QLatin1StringView(c.error));
    }
    EXPECT_TRUE(readStartOptions({"--quit-after-show"}).quitAfterShow);
}

TEST(StartOptions, ZoomTakesAFactorFromOneToThree) {
    EXPECT_FALSE(readStartOptions({}).zoom.has_value());
    EXPECT_EQ(readStartOptions({"--zoom", "2"}).zoom, 2.0);
    EXPECT_EQ(readStartOptions({"--zoom=1.5", "a.umd"}).zoom, 1.5);
    // The message quotes the value only when there is one: a bare --zoom gives the short text,
    // while 4 and big are named at its end.
    const std::pair<QStringList, const char*> refused[] = {
        {{"--zoom"}, "option '--zoom' needs a factor from 1 to 3"},
        {{"--zoom", "4"}, "option '--zoom' needs a factor from 1 to 3, not '4'"},
        {{"--zoom=big"}, "option '--zoom' needs a factor from 1 to 3, not 'big'"},
    };
    for (const auto& [args, error] : refused) {
        const StartOptions options = readStartOptions(args);
        EXPECT_EQ(options.request, StartOptions::Request::Refused) << error;
        EXPECT_EQ(options.error, QLatin1StringView(error));
    }
}
