/*
 * Checks that a catalogue gathers the lines of several topics into one binary table, while giving
 * each topic a header with only its own names, and that a bad line is refused with its place and
 * the reason.
 */
#include <gmock/gmock.h>

#include "assets/text/text_catalogue.h"

namespace vorthane::assets {
namespace {

using testing::HasSubstr;

TEST(TextCatalogue, MakesTheTableAndAHeaderForEachTopic) {
    TextCatalogue catalogue;
    catalogue.add("words", "# A comment.\n\n2\tHello\ta\\nb\\s\n");
    catalogue.add("other", "0\tBye\tc");

    // The topic added last comes out first, as its id is lower. The written escapes `\n` and `\s`
    // arrive as a newline and a space.
    EXPECT_THAT(catalogue.table(), testing::ElementsAre(12, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 8, 0, 0, 0, 0,
                                                        'c', 0, 'a', '\n', 'b', ' ', 0));
    EXPECT_THAT(catalogue.header("words"), AllOf(HasSubstr("TextId Hello{2};"), Not(HasSubstr("Bye"))));
}

TEST(TextCatalogue, RefusesABadLineAndSaysWhere) {
    const std::map<std::string, std::string> reasons{
        {"1\tOther\tx", "id 1 is already Hello in words.tsv"},
        {"2\tHello\tx", "Hello is already a name"},
        {"two\tOther\tx", "'two' is not a text id"},
        {"2\tnot a name\tx", "'not a name' is not"},
        {"2\tOther", "the wording is missing"},
        {"2\tOther\tx\\", "unknown escape"},
    };
    for (const auto& [line, reason] : reasons) {
        TextCatalogue catalogue;
        catalogue.add("words", "1\tHello\thello");
        const std::string source = "\n" + line;
        EXPECT_THAT([&] { catalogue.add("more", source); },
                    testing::ThrowsMessage<TextError>(HasSubstr("more.tsv:2: " + reason)));
    }
}

}  // namespace
}  // namespace vorthane::assets
