// The answers to --help and --version, the refusal of unknown arguments, and the window icon's sizes.
#include "control/appidentity.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Holds what one call of answerCommandLine produced: the exit code it returned, empty when the
// arguments got no answer of their own, and the exact text it wrote to each of the two streams.
struct Answer {
    std::optional<int> code;
    std::string out, err;
};

// Both streams go to string streams so that a test can compare, character for character, what
// would have gone to standard output and to standard error.
Answer answer(const QStringList& args, OtherArguments others)
{
    std::ostringstream out, err;
    const auto code = answerCommandLine(args, others, out, err);
    return {code, out.str(), err.str()};
}

TEST(CommandLine, HelpAndVersionAnswerWhereverTheyStandAndWhateverSurroundsThem)
{
    const QString version = QString::fromLatin1(programVersion());
    // The version must be numbers joined by dots, at least two of them, as "1.2" or "1.2.3"; the
    // text itself is printed when it does not match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+(\\.\\d+)*$")).match(version).hasMatch()) << version.toStdString();
    struct Case {
        QStringList args;
        bool help;
    };
    const Case cases[] = {
        {{"--help"}, true},
        {{"-h"}, true},
        {{"-platform", "offscreen", "--help"}, true},
        {{"--version"}, false},
        {{"-v"}, false},
        {{"--unknown", "--version"}, false},
        // Both: the help, which also names --version.
        {{"--version", "--help"}, true},
    };
    // Each case runs under both ways of treating other arguments: help and version answer with
    // code 0 and an empty error stream either way, so "--unknown --version" still prints the
    // version under Refuse.
    for (const Case& c : cases) {
        for (const OtherArguments others : {OtherArguments::Ignore, OtherArguments::Refuse}) {
            SCOPED_TRACE(c.args.join(' ').toStdString());
            const Answer a = answer(c.args, others);
            EXPECT_EQ(a.code, 0);
            EXPECT_EQ(a.err, "");
            if (c.help) {
                // rfind from position 0 only finds the usage line when it stands at the very start
                // of the help text.
                EXPECT_EQ(a.out.rfind("Usage: nimgames", 0), 0u) << a.out;
                EXPECT_NE(a.out.find("--version"), std::string::npos);
                EXPECT_NE(a.out.find("\"NimScores\" in the current folder"), std::string::npos);
            } else {
                // The version answer is exactly the program name, a space, the version and one
                // newline, with nothing else written.
                EXPECT_EQ(a.out, "nimgames " + version.toStdString() + "\n");
            }
        }
    }
}

TEST(CommandLine, OtherArgumentsWaitForQtThenAreRefused)
{
    // Before Qt has taken its options, "-platform offscreen" must pass untouched.
    const Answer early = answer({"-platform", "offscreen"}, OtherArguments::Ignore);
    // Under Ignore, arguments that are not help or version give no code and no text, so that they
    // remain for Qt to read afterwards.
    EXPECT_EQ(early.code, std::nullopt);
    EXPECT_EQ(early.out + early.err, "");

    // An empty argument list has nothing to refuse, so even under Refuse there is no code.
    const Answer none = answer({}, OtherArguments::Refuse);
    EXPECT_EQ(none.code, std::nullopt);

    // Only the first unknown argument is named in the error; "x" after it is not mentioned, and
    // the exit code is 2.
    const Answer left = answer({"--fullscreen", "x"}, OtherArguments::Refuse);
    EXPECT_EQ(left.code, 2);
    EXPECT_EQ(left.out, "");
    EXPECT_EQ(left.err, "nimgames: unknown argument '--fullscreen'\nTry 'nimgames --help' for more information.\n");
}

TEST(CommandLine, TheHallOfFameFolderIsTheCurrentOneOrTheOneTheOptionsName)
{
    // A fixed XDG_DATA_HOME gives the data folder a known path, "/tmp/xdg-data/nimgames"; it is
    // unset at the end so later tests do not see it.
    qputenv("XDG_DATA_HOME", "/tmp/xdg-data");
    struct Case {
        QStringList args;
        QString folder;
        bool dataFolder;
    };
    const Case cases[] = {
        {{}, "", false},
        {{"--scores-folder", "/srv/games"}, "/srv/games", false},
        {{"--scores-folder=/srv/games"}, "/srv/games", false},
        {{"--data-folder"}, "/tmp/xdg-data/nimgames", true},
        // The last one named counts.
        {{"--data-folder", "--scores-folder", "here"}, "here", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        std::ostringstream out, err;
        const CommandLine line = readCommandLine(c.args, OtherArguments::Refuse, out, err);
        // No exit code means the arguments were read without complaint; the error text is printed
        // if one was written.
        EXPECT_EQ(line.exitCode, std::nullopt) << err.str();
        EXPECT_EQ(line.scoresFolder, c.folder);
        EXPECT_EQ(line.dataFolder, c.dataFolder);
    }
    // A missing folder and an empty one after "=" are both refused with code 2; only the start of
    // the error text is checked.
    for (const QStringList& missing : {QStringList{"--scores-folder"}, QStringList{"--scores-folder="}}) {
        const Answer a = answer(missing, OtherArguments::Refuse);
        EXPECT_EQ(a.code, 2);
        EXPECT_EQ(a.err.rfind("nimgames: option '--scores-folder' needs a folder\n", 0), 0u) << a.err;
    }
    // The help text names the data folder as built from the environment, not a fixed path.
    EXPECT_NE(answer({"--help"}, OtherArguments::Ignore).out.find("/tmp/xdg-data/nimgames"), std::string::npos);
    qunsetenv("XDG_DATA_HOME");
}

TEST(WindowIcon, HoldsTheSmallSizesAWindowManagerAsksFor)
{
    const QIcon icon = gameWindowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // Each of 16, 32, 48 and 64 pixels square must be among the icon's available sizes.
    for (const int size : {16, 32, 48, 64})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

} // namespace
