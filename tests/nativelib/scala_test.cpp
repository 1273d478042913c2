// zareva_scala through the C interface: goldens, the file map, and the refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "case_names.h"
#include "generator/c_api_support.h"
#include "zareva/zareva.h"

namespace ZAREVA_TEST_UNIT {

namespace fs = std::filesystem;
using zareva::testsupport::Files;
using zareva::testsupport::parseFileMap;

const fs::path kData = fs::path(ZAREVA_TEST_DATA) / "scala";

// Reads the bytes unchanged, as the comparisons are exact. A file that cannot be opened gives an
// empty string, so a missing golden fails as a difference in expectGoldens.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Most tests follow one path: load turns a schema into a handle, scala turns the handle into the
// file map's text, parseFileMap splits that into names and texts, and expectGoldens compares them
// with the files on disk. Each test has its own isolate, which TearDown ends without closing the
// handles singly.
class Scala : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(zareva_isolate_create(&isolate_, &thread_), ZAREVA_OK); }
  void TearDown() override { zareva_isolate_tear_down(thread_); }

  // Returns 0 after recording the failure, so a schema that was meant to load but did not is
  // reported here with its report and error text.
  std::int64_t load(const std::string& yaml) {
    char* report = nullptr;
    char* error = nullptr;
    const std::int64_t handle =
        zareva_load_string(thread_, nullptr, yaml.c_str(), nullptr, nullptr, 0, nullptr, &report, &error);
    EXPECT_NE(handle, 0) << (report != nullptr ? report : "") << (error != nullptr ? error : "");
    zareva_free(thread_, report);
    zareva_free(thread_, error);
    return handle;
  }

  // The file map's text, or "error: " and the error text.
  std::string scala(std::int64_t handle, const char* options = nullptr) {
    // Starts from a non-null pointer that must not be read, so that the call has to write the
    // variable on both paths: null after success, a text after failure. A success that left it
    // alone fails the check below.
    char* error = kGarbage;
    char* text = zareva_scala(thread_, handle, options, &error);
    std::string result = text != nullptr ? std::string(text) : "error: " + std::string(error);
    EXPECT_TRUE(text == nullptr || error == nullptr);
    zareva_free(thread_, text);
    zareva_free(thread_, error);
    return result;
  }

  // Expects the load to succeed, so an "error: " result comes from the export and not from the
  // load.
  std::string scalaOf(const std::string& yaml, const char* options = nullptr) { return scala(load(yaml), options); }

  // Each file against its golden in tests/data/scala/<name>/ (ZAREVA_UPDATE_GOLDENS=1 rewrites them).
  void expectGoldens(const Files& files, const std::string& name, bool allFiles) {
    // With allFiles each generated file needs a golden. Without it only the files that already
    // have a golden are compared, which suits a schema that generates far more files than are
    // worth keeping.
    const fs::path dir = kData / name;
    // Being set is enough, whatever the value. Without allFiles only existing goldens are
    // rewritten, so a new one starts as an empty file put there by hand. Goldens that are no
    // longer generated are not deleted; the count at the end reports them. The comparison still
    // runs after a rewrite.
    if (std::getenv("ZAREVA_UPDATE_GOLDENS") != nullptr) {
      fs::create_directories(dir);
      for (const auto& [file, text] : files) {
        if (allFiles || fs::exists(dir / file)) std::ofstream(dir / file, std::ios::binary) << text;
      }
    }
    std::size_t compared = 0;
    for (const auto& [file, text] : files) {
      if (!allFiles && !fs::exists(dir / file)) continue;
      ++compared;
      EXPECT_EQ(text, readFile(dir / file)) << file;
    }
    // Catches the opposite gap, a golden that no generated file matches: with three .scala files
    // in the directory and two compared, 2 is not 3. Other extensions are not counted.
    std::size_t goldens = 0;
    for (const auto& entry : fs::directory_iterator(dir)) goldens += entry.path().extension() == ".scala";
    EXPECT_EQ(compared, goldens) << "a golden of " << name << " has no generated file";
  }

  // Only a marker for "not written yet"; it points at no memory and must never be freed or read.
  static inline char* const kGarbage = reinterpret_cast<char*>(0x1);
  zareva_isolate* isolate_ = nullptr;
  zareva_thread* thread_ = nullptr;
};

// Exactly one file also means that no prefixes file is made for this schema.
TEST_F(Scala, ColourEnumFileByteForByte) {
  const Files files = parseFileMap(scalaOf(readFile(kData / "colour.yaml"), R"({"package": "my.model"})"));
  ASSERT_EQ(files.size(), 1u);
  expectGoldens(files, "colour", true);
}

// Files keeps the order of the map's text, so comparing the list of names also checks the order in
// which the files are written.
TEST_F(Scala, PersonFilesInOrder) {
  const Files files = parseFileMap(scalaOf(readFile(kData / "person.yaml")));
  std::vector<std::string> names;
  for (const auto& [name, text] : files) names.push_back(name);
  // Classes in the class index's order, then enums, types and the prefixes.
  EXPECT_EQ(names, (std::vector<std::string>{"Directory.scala", "Address.scala", "Named.scala", "Pseudonym.scala",
                                             "Tag.scala", "Agent.scala", "AnyValue.scala", "Person.scala",
                                             "StatusEnum.scala", "PhoneNumber.scala", "Prefixes.scala"}));
  expectGoldens(files, "person", true);
}

// The schema is nothing but an import of the metamodel, so the files come from imported elements.
// Only those with a golden in the meta directory are compared.
TEST_F(Scala, MetamodelSlotDefinitionAndEnumExpression) {
  const Files files = parseFileMap(scalaOf("id: https://example.org/m\nname: m\nimports: [zareva:meta]\n"));
  expectGoldens(files, "meta", false);
}

TEST_F(Scala, OptionsChangeThePackageAndTheirPrefixesFile) {
  const std::string person = readFile(kData / "person.yaml");
  const std::int64_t handle = load(person);
  // The cast gives the list one element type; a bare nullptr beside string literals would not let
  // the compiler deduce it. An explicit null package must act like an absent one.
  for (const char* defaults : {static_cast<const char*>(nullptr), "", "{}", R"({"package": null})"}) {
    EXPECT_EQ(scala(handle, defaults), scala(handle)) << (defaults ? defaults : "NULL");
  }
  // Prefixes.scala is written last, so once it is switched off the last file is the type's.
  const Files without = parseFileMap(scala(handle, R"({"generateEmitPrefixes": false})"));
  EXPECT_EQ(without.back().first, "PhoneNumber.scala");
  const Files other = parseFileMap(scala(handle, R"({"package": "a.b"})"));
  // The expected text has 11 characters, hence the length of the substring.
  EXPECT_EQ(other.front().second.substr(0, 11), "package a.b");
  // A repeated key is refused instead of letting one of the values win, and a key the export does
  // not know is refused too.
  EXPECT_EQ(scala(handle, R"({"package": "a.b", "package": "c"})").rfind("error: malformed options: ", 0), 0u);
  EXPECT_EQ(scala(handle, R"({"language": "de"})").rfind("error: malformed options: ", 0), 0u);
  // The handle is looked up before the options are read.
  EXPECT_EQ(scala(999, "{"), "error: schema handle 999 is unknown or already closed");
}

// The views compute their derived members on first use: threads that ask at once share them.
TEST_F(Scala, ConcurrentCallsOnOneFreshHandleAgree) {
  // The handle must not have been exported before, or the derived members would already exist and
  // the threads would have nothing to compute at the same time.
  const std::int64_t handle = load(readFile(kData / "person.yaml"));
  // Sized before the threads start and not resized afterwards, so each thread's reference stays
  // valid. Each thread writes its own element only, which needs no lock; the joins come before the
  // first read.
  std::vector<std::string> results(4);
  std::vector<std::thread> threads;
  for (auto& result : results) {
    threads.emplace_back([&] {
      zareva_thread* self = nullptr;
      // Each thread attaches itself to the shared isolate and uses its own zareva_thread. A failed
      // ASSERT leaves only this lambda, and the result then stays empty.
      ASSERT_EQ(zareva_thread_attach(isolate_, &self), ZAREVA_OK);
      char* text = zareva_scala(self, handle, nullptr, nullptr);
      result = text != nullptr ? text : "";
      zareva_free(self, text);
      zareva_thread_detach(self);
    });
  }
  for (auto& t : threads) t.join();
  for (const auto& result : results) EXPECT_EQ(result, results[0]);
  // Four empty results would also agree, so one of them must be a real file map.
  EXPECT_EQ(results[0].rfind("{\n  \"Directory.scala\"", 0), 0u);
}

// With no class, enum, type or emitted prefix the map is still valid JSON: two braces around an
// indented empty line.
TEST_F(Scala, NoFilesGiveTheEmptyMap) { EXPECT_EQ(scalaOf("id: urn:e\nname: e\n"), "{\n  \n}"); }

// Texts that would break the source when placed as they are.
TEST_F(Scala, QuotedTextsAreStringLiteralsAndNamesIdentifiers) {
  const std::string map = scalaOf(R"(id: urn:q
name: q
imports: [zareva:types]
prefixes:
  "q\"\\": "https://example.org/a%22b/"
emit_prefixes: ["q\"\\"]
enums:
  e:
    description: "a */ b /* c"
    permissible_values:
      "say \"hi\"": {}
      "a*/b/*c": {}
      "1": {}
classes:
  C:
    attributes:
      then: {alias: "x\"y"}
      given: {}
      "1": {}
      "C++": {}
      "a\"b": {alias: "x\ny"}
      label: {equals_expression: "\"{then}\"\n\\"}
)");
  // A failed export reads as "error: ", which must not reach parseFileMap.
  ASSERT_EQ(map.rfind('{', 0), 0u) << map;
  const Files files = parseFileMap(map);
  ASSERT_EQ(files.size(), 3u);
  // The files come in the order class, enum, prefixes, so the indexes 0, 1 and 2 rely on the
  // schema having one of each.
  const std::string& cls = files[0].second;
  // The field is named after the slot and the annotation after the alias, whose quote becomes an
  // underscore. Keywords and names such as 1 or c++ stand in backquotes.
  EXPECT_NE(cls.find("  @named(\"x_y\")\n    `then`: Option[String] = None,"), std::string::npos) << cls;
  EXPECT_NE(cls.find("  `given`: Option[String] = None,"), std::string::npos) << cls;
  EXPECT_NE(cls.find("  @named(\"_1\")\n    `1`: Option[String] = None,"), std::string::npos) << cls;
  EXPECT_NE(cls.find("  @named(\"C__\")\n    `c++`: Option[String] = None,"), std::string::npos) << cls;
  // The expression is split at the reference: a quote, the value of then, and the rest, which is a
  // quote, a line feed and a backslash. Both outer parts must come out escaped as Scala string
  // literals.
  EXPECT_NE(cls.find(R"(label = inferOptional("label", label, "\"" + inferenceInput("then", `then`) + "\"\n\\"))"),
            std::string::npos)
      << cls;
  const std::string& e = files[1].second;
  EXPECT_NE(e.find("/** A *&#47; b /&#42; c\n"), std::string::npos) << e;
  // The annotation keeps the permissible value as written, while the identifier loses the blank
  // and gains a capital.
  EXPECT_NE(e.find(R"(@named("say \"hi\"") case object `Say"hi"` extends E)"), std::string::npos) << e;
  EXPECT_NE(e.find(R"(@named("a*/b/*c") case object `A*/b/*c` extends E)"), std::string::npos) << e;
  EXPECT_NE(e.find(R"(  @named("1") case object `1` extends E)"), std::string::npos) << e;
  EXPECT_NE(files[2].second.find(R"(    "q\"\\" -> "https://example.org/a%22b/",)"), std::string::npos)
      << files[2].second;
  expectGoldens(files, "quoted", true);  // for the Scala parser
}

// Descriptions with a NUL, U+001A, a CR, """ and comment marks, and names that must be quoted:
// the files stay Scala that reads every text back as written (checked by the Scala parser in
// tests/external, from the goldens).
TEST_F(Scala, HostileTextsKeepTheSourceWhole) {
  const Files files = parseFileMap(scalaOf(readFile(kData / "hostile.yaml")));
  ASSERT_EQ(files.size(), 3u);
  expectGoldens(files, "hostile", true);
}

// Every word that the pinned Scala parser refuses as an identifier, as a field, a member, a merge
// argument, a path step and a type's base (the goldens go through that parser in tests/external).
TEST_F(Scala, KeywordsStandBackquotedWhereverAnIdentifierStands) {
  const Files files = parseFileMap(scalaOf(readFile(kData / "keywords.yaml")));
  ASSERT_EQ(files.size(), 2u);
  expectGoldens(files, "keywords", true);
}

// One schema fragment and the text it must produce in one named file. The search is for a part of
// the file, so a line feed at the start or end of the text pins it to whole lines.
struct Written {
  std::string name;
  std::string yaml;  // after the schema's id and name; the types are imported unless it imports
  std::string file;
  std::string text;  // a part of the file
};
// Lets gtest show the case by its name instead of printing the bytes of the struct.
void PrintTo(const Written& w, std::ostream* os) { *os << w.name; }

class ScalaWrites : public Scala, public testing::WithParamInterface<Written> {};

TEST_P(ScalaWrites, TheTextThatScalaReadsAsMeant) {
  const auto& [name, yaml, file, text] = GetParam();
  // A fragment that brings its own imports must come with that key first; adding the default line
  // too would give the mapping two imports keys.
  const std::string imports = yaml.starts_with("imports:") ? "" : "imports: [zareva:types]\n";
  const std::string map = scalaOf("id: urn:w\nname: w\n" + imports + yaml);
  ASSERT_EQ(map.rfind('{', 0), 0u) << map;
  // The first file with the wanted name decides the test and returns. Reaching the end of the loop
  // means that the file was not generated at all, which must count as a failure.
  for (const auto& [fileName, fileText] : parseFileMap(map)) {
    if (fileName == file) {
      EXPECT_NE(fileText.find(text), std::string::npos) << fileText;
      return;
    }
  }
  ADD_FAILURE() << "no file " << file << " in " << map;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScalaWrites,
    testing::Values(
        Written{"the metamodel's range merges with combineRange", "imports: [zareva:meta]\n", "SlotDefinition.scala",
                "      range = combineOption(this.range, other.range, combineRange),\n"},
        Written{"the merge methods cite the documentation", "imports: [zareva:meta]\n", "SlotDefinition.scala",
                "  /** Unfolded slot combining procedure `for metaslot in metaslots` from the ZareVA documentation. "
                "This variant\n    * merges ALL SlotDefinition slots.\n"},
        Written{"U+001A in a description", "classes:\n  c: {description: \"a\\x1Ab\"}\n", "C.scala",
                "\n/** A&#26;b\n  *\n"},
        Written{"comment marks in a description", "classes:\n  c: {description: \"a */ b /* c /**/\"}\n", "C.scala",
                "\n/** A *&#47; b /&#42; c /&#42;*&#47;\n"},
        Written{"comment marks in a see-also URI", "classes:\n  c: {see_also: [\"https://example.org/*/x\"]}\n",
                "C.scala", "\n  *   https://example.org/&#42;/x\n"},
        Written{"U+001A in a literal", "classes:\n  c:\n    attributes: {a: {equals_expression: \"\\x1A\"}}\n",
                "C.scala", "a = inferOptional(\"a\", a, \"\\u001a\")"},
        Written{"macro as a field", "classes:\n  c:\n    attributes: {macro: {}}\n", "C.scala",
                "    @named(\"macro\")\n    `macro`: Option[String] = None,\n"},
        Written{"macro as a member", "classes:\n  c:\n    attributes: {macro: {}}\n", "C.scala",
                "  def `macro`: Option[String]\n"},
        Written{"macro in a path", "classes:\n  c:\n    attributes: {macro: {}, a: {equals_expression: \"{macro}\"}}\n",
                "C.scala", "a = inferOptional(\"a\", a, inferenceInput(\"macro\", `macro`))"},
        Written{"macro in a merge",
                "classes:\n  s:\n    class_uri: zareva:SlotDefinition\n    attributes: {macro: {}}\n", "S.scala",
                "      `macro` = combineOption(this.`macro`, other.`macro`, combineFallback)\n"},
        Written{"a dotted base is a path", "types:\n  local_date: {base: java.time.LocalDate}\n", "LocalDate.scala",
                "\ntype LocalDate = java.time.LocalDate\n"},
        Written{"a keyword in a base", "types:\n  t: {base: my.macro.Thing}\n", "T.scala",
                "\ntype T = my.`macro`.Thing\n"},
        Written{"a base that ends in _", "types:\n  t: {base: my_}\n", "T.scala", "\ntype T = `my_`\n"}),
    zareva::test::namedBy([](const Written& w) { return w.name; }));

// A schema fragment that loads but cannot be written as Scala. The error is given without the
// "error: " that the fixture puts in front.
struct Refusal {
  std::string name;
  std::string yaml;
  std::string error;
  bool prefixOnly = false;  // the rest is the template parser's
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class ScalaRefusal : public Scala, public testing::WithParamInterface<Refusal> {};

// The result is the error text alone, so one bad name fails the whole call even where other files
// could have been written.
TEST_P(ScalaRefusal, FailsWithNothingWritten) {
  const std::string result = scalaOf("id: urn:r\nname: r\nimports: [zareva:types]\n" + GetParam().yaml);
  if (GetParam().prefixOnly) {
    EXPECT_EQ(result.rfind("error: " + GetParam().error, 0), 0u) << result;
  } else {
    EXPECT_EQ(result, "error: " + GetParam().error);
  }
}

// The clashes arise after names are converted: my_class and MyClass both give MyClass.scala, dark
// blue and dark_blue both DarkBlue, my-slot and my_slot both mySlot. The class prefixes clashes
// because emit_prefixes brings in a Prefixes.scala. The literal with \x1A is split in two because
// a C++ hex escape would otherwise take the following b as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalaRefusal,
    testing::Values(
        Refusal{"two classes, one file", "classes:\n  my_class: {}\n  MyClass: {}\n",
                "two generated files are named MyClass.scala: class 'my_class' and class 'MyClass'"},
        Refusal{"a class beside the record of another", "classes:\n  Foo: {}\n  FooImpl: {}\n",
                "two generated files are named FooImpl.scala: class 'Foo' and class 'FooImpl'"},
        Refusal{"an enum and a type",
                "types:\n  color: {base: str}\nenums:\n  Color: {permissible_values: {a: {}}}\n",
                "two generated files are named Color.scala: enum 'Color' and type 'color'"},
        Refusal{"a class named Prefixes", "emit_prefixes: [xsd]\nclasses:\n  prefixes: {}\n",
                "two generated files are named Prefixes.scala: class 'prefixes' and prefixes 'Prefixes'"},
        Refusal{"two cases", "enums:\n  e:\n    permissible_values: {dark blue: {}, dark_blue: {}}\n",
                "enum 'e' has two cases named DarkBlue: 'dark blue' and 'dark_blue'"},
        Refusal{"two fields", "classes:\n  c:\n    attributes: {my-slot: {}, my_slot: {}}\n",
                "class 'c' has two fields named mySlot: slots 'my-slot' and 'my_slot'"},
        Refusal{"a backquote", "classes:\n  \"a`b\": {}\n", "cannot name class 'a`b' in Scala"},
        Refusal{"a slash", "classes:\n  a/b: {}\n", "cannot name class 'a/b' in Scala"},
        Refusal{"U+001A in a slot", "classes:\n  c:\n    attributes: {\"a\\x1Ab\": {}}\n",
                "cannot name field 'a\x1A" "b' in Scala"},
        Refusal{"a control character in a file name", "classes:\n  \"a\\x01\": {}\n",
                "cannot name class 'a\x01' in Scala"},
        Refusal{"an empty segment in a base", "types:\n  t: {base: a..b}\n", "cannot name type 't' in Scala"},
        Refusal{"a line feed in a case", "enums:\n  e:\n    permissible_values: {\"a\\nb\": {}}\n",
                "cannot name case 'a\nb' in Scala"},
        Refusal{"unknown prefix", "emit_prefixes: [xsd, nope]\n", "Unknown prefix to emit: nope"},
        Refusal{"broken template", "classes:\n  c:\n    attributes:\n      a: {equals_expression: \"{b\"}\n",
                "Invalid equals_expression on 'c.a': Expected ", true},
        Refusal{"inlined class in a template",
                "classes:\n  d: {attributes: {x: {}}}\n  c:\n    attributes:\n      d: {range: d, inlined: true}\n"
                "      a: {equals_expression: \"{d}\"}\n",
                "The equals_expression on 'c.a' references slot 'd', which is an inlined class, which has no string "
                "representation"}),
    zareva::test::namedBy([](const Refusal& r) { return r.name; }));

// The schema generates no files, so the package name is checked even when nothing would carry it.
// The first name fails on the keyword type, the second on its leading blank, which is not trimmed.
TEST_F(Scala, APackageThatIsNoScalaPackageIsRefused) {
  const std::int64_t handle = load("id: urn:p\nname: p\n");
  EXPECT_EQ(scala(handle, R"({"package": "my.type"})"), "error: package 'my.type' is not a Scala package name");
  EXPECT_EQ(scala(handle, R"({"package": " a.b"})"), "error: package ' a.b' is not a Scala package name");
}

}  // namespace
