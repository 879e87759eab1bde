// The HJSON reader: what the card data files rely on, and the errors it reports with their line.
#include "Hjson.h"

#include <gtest/gtest.h>
#include <string>

using namespace tallowmere;

namespace {

// A compact picture of a value: strings quoted, numbers and booleans bare, lists and objects
// with their members, each string as the reader keeps it.
std::string Show(const HjsonValue& v) {
    switch (v.kind) {
    case HjsonValue::Kind::Null:
        return "null";
    case HjsonValue::Kind::Bool:
    case HjsonValue::Kind::Number:
        // Numbers and booleans show the text as read, so "-2.5e3" stays as written rather than
        // being reformatted.
        return v.text;
    case HjsonValue::Kind::String:
        return "'" + v.text + "'";
    case HjsonValue::Kind::Array: {
        std::string out = "[";
        for (std::size_t i = 0; i < v.items.size(); ++i) {
            out += (i ? "," : "") + Show(v.items[i]);
        }
        return out + "]";
    }
    case HjsonValue::Kind::Object: {
        std::string out = "{";
        for (std::size_t i = 0; i < v.items.size(); ++i) {
            // keys and items run in parallel, keys[i] naming items[i]. Keys are shown without
            // quotes, so "a b" appears as a b.
            out += (i ? "," : "") + v.keys[i] + ":" + Show(v.items[i]);
        }
        return out + "}";
    }
    }
    // Reached only if kind holds a value outside the listed cases.
    return "?";
}

} // namespace

// One case or more for each rule of the format, the rule named beside it.
TEST(Hjson, ReadsTheFormatRuleByRule) {
    struct Case {
        const char* rule;
        const char* text;
        const char* shown;
    };
    // For ''' strings, the column of the opening quotes is stripped from each line. In the first
    // ''' case the quotes sit after four spaces, so "      two" keeps two spaces, and "   three",
    // with only three spaces, loses them all.
    const Case cases[] = {
        {"plain JSON", "{\"a\": 1, \"b\": [true, false, null]}", "{a:1,b:[true,false,null]}"},
        {"commas optional", "{a: 1\nb: -2.5e3\n}", "{a:1,b:-2.5e3}"},
        {"trailing commas", "{a: [1, 2,],}", "{a:[1,2]}"},
        {"root braces optional", "a: 1\nb: 2", "{a:1,b:2}"},
        {"root list", "[1, 2,]", "[1,2]"},
        {"empty text", "", "{}"},
        {"quoteless and quoted keys", "{1_290: {x: 'q'}, \"a b\": 1}", "{1_290:{x:'q'},a b:1}"},
        {"quoteless to the line end", "{title: The One Ring, Ruling\n}",
         "{title:'The One Ring, Ruling'}"},
        {"quoteless keeps colons and brackets", "{t: Skirmish: add (1) [Moria] {x}\n}",
         "{t:'Skirmish: add (1) [Moria] {x}'}"},
        {"quoteless keeps comment marks", "{u: see http://x.org/a # here\n}",
         "{u:'see http://x.org/a # here'}"},
        {"quoteless trims its ends", "{t:   3F  \t\nu: x\n}", "{t:'3F',u:'x'}"},
        {"quoteless list entries", "{k: [\n  Stack a [Moria] item: here.\n  One, two ]\n]}",
         "{k:['Stack a [Moria] item: here.','One, two ]']}"},
        {"literal then a comma", "{a: 1, b: true, c: null}", "{a:1,b:true,c:null}"},
        {"literal then a comment", "{u: 12 # twelve\nv: 3 // three\nw: 4 /* four */\n}",
         "{u:12,v:3,w:4}"},
        {"literal then more words", "{v: 1 apple\nw: true love\n}", "{v:'1 apple',w:'true love'}"},
        {"literals in a list", "{k: [\n  1\n  2, -3\n  true\n]}", "{k:[1,2,-3,true]}"},
        {"quoted list entries", "{k: [\"Fierce\", 'Toil 2', \"a]b\"]}",
         "{k:['Fierce','Toil 2','a]b']}"},
        {"comments of three kinds", "{# c\n// d\n/* e\n f */ a: 'q' /* g */}", "{a:'q'}"},
        {"only a comment", "  # only a comment\n", "{}"},
        {"escapes", "{s: \"a\\\"b\\n\\u00e9\\ud83d\\ude00\"}",
         "{s:'a\"b\n\xC3\xA9\xF0\x9F\x98\x80'}"},
        {"single quotes", "{s: 'it\\'s \"so\"'}", "{s:'it's \"so\"'}"},
        {"empty strings", "{e: \"\", f: ''}", "{e:'',f:''}"},
        {"''' loses the indentation of its quotes",
         "{s:\n    '''\n    one\n      two\n   three\n    '''\n}", "{s:'one\n  two\nthree'}"},
        {"''' on one line", "{s: '''x'''}", "{s:'x'}"},
        {"''' text after the opening quotes", "{s: '''a\n      b'''}", "{s:'a\n  b'}"},
        {"''' keeps quotes and comment marks", "{s: '''don't # ''stop'' // '''}",
         "{s:'don't # ''stop'' // '}"},
        {"''' with tabs and CR LF", "{\r\n\ts:\r\n\t'''\r\n\tone\r\n\t\ttwo\r\n\t'''\r\n}",
         "{s:'one\n\ttwo'}"},
        {"nesting", "{a: {b: {c: []}}}", "{a:{b:{c:[]}}}"},
    };
    for (const Case& c : cases) {
        // A failing case prints its rule and input, and the loop goes on to check the rest.
        EXPECT_EQ(Show(ParseHjson(c.text)), c.shown) << c.rule << ": " << c.text;
    }
}

TEST(Hjson, FindsMembersAndTheirLines) {
    const HjsonValue root = ParseHjson("{\n  a: 1\n  b: {\n    c: x\n  }\n  a: 2\n}");
    ASSERT_NE(root.Find("b"), nullptr);
    EXPECT_EQ(root.Find("b")->line, 3);
    EXPECT_EQ(root.Find("b")->Find("c")->line, 4);
    // With "a" given twice, Find returns the later value.
    EXPECT_EQ(root.Find("a")->text, "2"); // the last of a repeated name
    // A name that is absent gives nullptr.
    EXPECT_EQ(root.Find("z"), nullptr);
}

TEST(Hjson, ReportsSyntaxErrorsWithTheirLine) {
    struct Case {
        std::string text;
        int line;
    };
    // An unclosed string, comment or ''' block is reported at the line where it opened, not at the
    // end of the text. A nesting of 150 lists must be refused.
    const Case cases[] = {
        {"{a: 1", 1},
        {"{\n a: \"open\n}", 2},
        {"{\n a 1\n}", 2},
        {"{a: [1, 2}", 1},
        {"{\n\n a: }", 3},
        {"{a: 1}}", 1},
        {"{k: [Fierce, Toil 2]}", 1}, // the entry runs to the line end, its ']' included
        {"{/* never closed\n", 1},
        {"{a: '''\nno end", 1},
        {"{a: \"\\u12\"}", 1},
        {"}", 1},
        {std::string(150, '[') + std::string(150, ']'), 1},
    };
    for (const Case& c : cases) {
        try {
            ParseHjson(c.text);
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const HjsonError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text << ": " << e.what();
        }
    }
}
