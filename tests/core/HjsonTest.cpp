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
            out += (i ? "," : "") + v.keys[i] + ":" + Show(v.items[i]);
        }
        return out + "}";
    }
    }
    return "?";
}

} // namespace

TEST(Hjson, ReadsTheRelaxedSyntax) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"{\"a\": 1, \"b\": [true, false, null]}", "{a:1,b:[true,false,null]}"},
        {"{a: 1\nb: -2.5e3\n}", "{a:1,b:-2.5e3}"},
        {"a: 1\nb: 2", "{a:1,b:2}"},
        {"{title: The One Ring, Ruling\n}", "{title:'The One Ring, Ruling'}"},
        {"{t: 3F\nu: 12 # twelve\nv: 1 apple\n}", "{t:'3F',u:12,v:'1 apple'}"},
        {"{k: [Fierce, \"Damage+1\", Toil 2 ]}", "{k:['Fierce','Damage+1','Toil 2']}"},
        {"{k: [\n  1\n  2\n]}", "{k:[1,2]}"},
        {"{# c\n// d\n/* e\n f */ 1_290: {x: 'q'}}", "{1_290:{x:'q'}}"},
        {"{s: \"a\\\"b\\n\\u00e9\\ud83d\\ude00\"}", "{s:'a\"b\n\xC3\xA9\xF0\x9F\x98\x80'}"},
        {"{s:\n  '''\n  one\n    two\n  '''\n}", "{s:'one\n  two'}"},
        {"{s: '''x'''}", "{s:'x'}"},
        {"{e: \"\", f: ''}", "{e:'',f:''}"},
        {"[1, 2,]", "[1,2]"},
        {"", "{}"},
        {"  # only a comment\n", "{}"},
        {"{a: {b: {c: []}}}", "{a:{b:{c:[]}}}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(ParseHjson(c.text)), c.shown) << c.text;
    }
}

TEST(Hjson, FindsMembersAndTheirLines) {
    const HjsonValue root = ParseHjson("{\n  a: 1\n  b: {\n    c: x\n  }\n  a: 2\n}");
    ASSERT_NE(root.Find("b"), nullptr);
    EXPECT_EQ(root.Find("b")->line, 3);
    EXPECT_EQ(root.Find("b")->Find("c")->line, 4);
    EXPECT_EQ(root.Find("a")->text, "2"); // the last of a repeated name
    EXPECT_EQ(root.Find("z"), nullptr);
}

TEST(Hjson, ReportsSyntaxErrorsWithTheirLine) {
    struct Case {
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"{a: 1", 1},
        {"{\n a: \"open\n}", 2},
        {"{\n a 1\n}", 2},
        {"{a: [1, 2}", 1},
        {"{\n\n a: }", 3},
        {"{a: 1}}", 1},
        {"{/* never closed\n", 1},
        {"{a: '''\nno end", 1},
        {"{a: \"\\u12\"}", 1},
        {"}", 1},
        {std::string(150, '[') + std::string(150, ']'), 1},
    };
    for (const Case& c : cases) {
        try {
            ParseHjson(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const HjsonError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text << ": " << e.what();
        }
    }
}
