/*
 * Checks how a reference or a text becomes a list of schemas and then a view. The walk turns each
 * import into a key, asks the importer or the built-in documents for it, and returns either the
 * schemas in load order or the first problem. An in-memory importer records the keys it is asked
 * for, so the tests compare what was read as well as what was loaded. Small helpers unpack the
 * results and record a test failure when the other outcome turns up. Further tests cover how
 * exceptions become problems and which one is let through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "runtime/failure.h"
#include "runtime/namespace.h"
#include "schemaview/file_system_importer.h"
#include "schemaview/loader.h"
#include "test_importer.h"
#include "validation/issues.h"

namespace zareva::schemaview {

// Thrown where no exception is expected; outside the helpers' namespace, whose name varies with
// the build, since the failure reads its type name.
struct LoaderOpaqueFailure {};

namespace ZAREVA_TEST_UNIT {

using testing::MapImporter;
using testing::Texts;
using testing::schemaText;
using validation::SchemaImportErrorImpl;
using validation::SchemaIssue;
using validation::SchemaParseErrorImpl;
using validation::UnexpectedErrorImpl;
using Schemas = std::vector<metamodel::SchemaDefinitionImpl>;
using Names = std::vector<std::string>;

// The trailing slash matters, since file names are appended directly.
const std::string kFiles = std::string(ZAREVA_TEST_DATA) + "/schemaview/files/";
const std::string kNs(runtime::kZarevaNamespace);
// The order is that of the walk starting at meta; a walk from another built-in document gives
// another order.
const Names kMetaDocuments = {"meta", "types", "mappings", "extensions", "annotations", "units"};

// A problem is recorded as a failure before the empty list is returned, so a test that expects no
// names cannot pass by mistake.
Names names(const WalkResult& r) {
  if (const auto* problem = std::get_if<SchemaIssue>(&r)) {
    ADD_FAILURE() << "problem: " << problem->toString();
    return {};
  }
  Names out;
  for (const auto& s : std::get<Schemas>(r)) out.push_back(s.name());
  return out;
}

// The default issue returned after a failure only lets the caller go on.
SchemaIssue problemOf(const WalkResult& r) {
  if (const auto* problem = std::get_if<SchemaIssue>(&r)) return *problem;
  ADD_FAILURE() << "loaded " << std::get<Schemas>(r).size() << " schemas";
  return UnexpectedErrorImpl{};
}

// The one problem of a load that failed.
SchemaIssue onlyProblem(const LoadResult& r) {
  // The null check must come first, because a successful load holds no list whose size could be
  // read.
  const auto* problems = std::get_if<std::vector<SchemaIssue>>(&r);
  if (problems == nullptr || problems->size() != 1) {
    ADD_FAILURE() << "expected exactly one problem";
    return UnexpectedErrorImpl{};
  }
  return problems->front();
}

// Returns null after reporting the problems, so callers assert on the pointer before they use it.
std::shared_ptr<const SchemaView> viewFrom(const LoadResult& r) {
  if (const auto* problems = std::get_if<std::vector<SchemaIssue>>(&r)) {
    for (const auto& p : *problems) ADD_FAILURE() << "problem: " << p.toString();
    return nullptr;
  }
  return std::get<std::shared_ptr<const SchemaView>>(r);
}

TEST(LoadWalk, ListsDocumentsDepthFirstWhereFirstReached) {
  // A imports B then C; B imports D; C imports D then A.
  const MapImporter importer(Texts{{"A.yaml", schemaText("A", {"B", "C"})},
                              {"B.yaml", schemaText("B", {"D"})},
                              {"C.yaml", schemaText("C", {"D", "A"})},
                              {"D.yaml", schemaText("D")}});
  // The walk goes A, B, then D below B, and only then C. C's imports of D and A are already
  // visited and add nothing.
  EXPECT_EQ(names(loadSchemas("A", importer)), (Names{"A", "B", "D", "C"}));
  EXPECT_EQ(importer.reads(), (Names{"A.yaml", "B.yaml", "D.yaml", "C.yaml"}));
}

// The imports b, b and b/ all give the key b.yaml. Both loads use one importer, so the list of
// reads runs on from the first load to the second.
TEST(LoadWalk, CyclesSelfImportsAndRepeatsAddNothing) {
  const MapImporter importer(Texts{{"self.yaml", schemaText("self", {"self", "./self.yaml"})},
                              {"a.yaml", schemaText("a", {"b", "b", "b/"})},
                              {"b.yaml", schemaText("b", {"a"})}});
  EXPECT_EQ(names(loadSchemas("self", importer)), (Names{"self"}));
  EXPECT_EQ(names(loadSchemas("a.yaml", importer)), (Names{"a", "b"}));
  EXPECT_EQ(importer.reads(), (Names{"self.yaml", "a.yaml", "b.yaml"}));
}

TEST(LoadWalk, TheFirstProblemEndsTheLoad) {
  const MapImporter importer(Texts{{"a.yaml", schemaText("a", {"b", "c"})},
                              {"b.yaml", schemaText("b", {"missing", "d"})},
                              {"c.yaml", schemaText("c")},
                              {"d.yaml", schemaText("d")}});
  EXPECT_EQ(problemOf(loadSchemas("a", importer)),
            SchemaIssue(SchemaImportErrorImpl{.importUri = "missing.yaml",
                                              .reason = "no text for missing.yaml"}));
  // The failed read of missing.yaml is recorded, but neither d, the next import of b, nor c, the
  // next import of a, is asked for.
  EXPECT_EQ(importer.reads(), (Names{"a.yaml", "b.yaml", "missing.yaml"}));
}

TEST(LoadWalk, ImportsOfAGivenSchemaLeaveItOutAndShareTheVisitedSet) {
  const MapImporter importer(Texts{{"dir/b.yaml", schemaText("b", {"c"})}, {"dir/c.yaml", schemaText("c")}});
  // c counts as loaded from the start, so b's import of it is skipped. The set must be a named
  // variable because both calls below read it and the first one adds to it.
  VisitedSet visited{"dir/c.yaml"};
  const auto root = std::get<metamodel::SchemaDefinitionImpl>(
      importer.parseSchema(schemaText("root", {"b", "zareva:types"}), ""));
  EXPECT_EQ(names(loadImportsInternal(root, "dir", importer, visited)), (Names{"b", "types"}));
  // b was added by the call before, so asking for it again gives an empty list, not a problem.
  EXPECT_EQ(names(loadSchemasInternal("dir/b", importer, visited)), Names{});
  EXPECT_EQ(visited, (VisitedSet{"dir/b.yaml", "dir/c.yaml", kNs + "types.yaml"}));
}

// Each document imports the next one, so the walk gets 20000 levels deep. A walk that used a stack
// frame or more per import could overflow here.
TEST(LoadWalk, AVeryLongImportChainDoesNotExhaustTheStack) {
  constexpr int kLength = 20000;
  Texts texts;
  for (int i = 0; i < kLength; ++i) {
    texts["d" + std::to_string(i) + ".yaml"] =
        schemaText("d" + std::to_string(i), i + 1 < kLength ? Names{"d" + std::to_string(i + 1)} : Names{});
  }
  const MapImporter importer(std::move(texts));
  const Names loaded = names(loadSchemas("d0", importer));
  // This must stop the test on a mismatch, since front and back are undefined on an empty list.
  ASSERT_EQ(loaded.size(), static_cast<std::size_t>(kLength));
  EXPECT_EQ(loaded.front(), "d0");
  EXPECT_EQ(loaded.back(), "d" + std::to_string(kLength - 1));
}

struct KeyCase {
  const char* name;
  std::string root;
  Names imports;
  Names keys;  // what the importer is asked for, root first
};

class ImportKeys : public ::testing::TestWithParam<KeyCase> {};

// Each key is read once; the importer answers every key with a schema without imports.
TEST_P(ImportKeys, JoinImportsToTheBaseOfTheImportingKey) {
  // The text is stored under the normalized key, because that is what the loader asks for:
  // schemas/root is read as schemas/root.yaml.
  const std::string rootKey = normalizeUri(GetParam().root);
  const MapImporter importer(Texts{{rootKey, schemaText("root", GetParam().imports)}}, true);
  const WalkResult r = loadSchemas(GetParam().root, importer);
  // The streamed text is evaluated only when the assertion fails, so std::get finds an issue there
  // and does not throw.
  ASSERT_TRUE(std::holds_alternative<Schemas>(r)) << std::get<SchemaIssue>(r).toString();
  EXPECT_EQ(importer.reads(), GetParam().keys);
}

// A key gets .yaml unless it ends in .yaml or .yml, and loses a trailing slash and one leading ./
// but keeps .. steps and case. The base is the part of the importing key before its last
// separator. The two are joined with a backslash only if the base itself holds backslashes and no
// slash: C:\dir does, while dir and a/b are joined with a slash. An empty base adds nothing. URLs
// and URNs stand alone, but a path such as /abs/core is still joined to the base, giving
// dir//abs/core.yaml.
INSTANTIATE_TEST_SUITE_P(
    Table, ImportKeys,
    ::testing::Values(
        KeyCase{"sameKeyFourWays", "schemas/root.yaml", {"core", "core.yaml", "./core.yaml", "core/"},
                {"schemas/root.yaml", "schemas/core.yaml"}},
        KeyCase{"otherKeys", "schemas/root", {"core.yml", "sub/../core.yaml", "Core", "core"},
                {"schemas/root.yaml", "schemas/core.yml", "schemas/sub/../core.yaml", "schemas/Core.yaml",
                 "schemas/core.yaml"}},
        KeyCase{"noSeparator", "schema", {"core"}, {"schema.yaml", "core.yaml"}},
        KeyCase{"onlyLeadingSeparator", "/root.yaml", {"core"}, {"/root.yaml", "core.yaml"}},
        KeyCase{"backslashes", "C:\\dir\\root.yaml", {"core", "./x\\y"},
                {"C:\\dir\\root.yaml", "C:\\dir\\core.yaml", "C:\\dir\\x\\y.yaml"}},
        KeyCase{"baseWithoutSeparator", "dir\\root.yaml", {"core"}, {"dir\\root.yaml", "dir/core.yaml"}},
        KeyCase{"mixedSeparators", "a/b\\root.yaml", {"core"}, {"a/b\\root.yaml", "a/b/core.yaml"}},
        KeyCase{"parent", "dir/sub/root.yaml", {"../core"}, {"dir/sub/root.yaml", "dir/sub/../core.yaml"}},
        KeyCase{"oneDotSlashOnly", "dir/root.yaml", {"././a"}, {"dir/root.yaml", "dir/./a.yaml"}},
        KeyCase{"urn", "dir/root.yaml", {"urn:ex:core"}, {"dir/root.yaml", "urn:ex:core.yaml"}},
        KeyCase{"url", "dir/root.yaml", {"https://example.org/s/core/"},
                {"dir/root.yaml", "https://example.org/s/core.yaml"}},
        KeyCase{"absoluteJoined", "dir/root.yaml", {"/abs/core"}, {"dir/root.yaml", "dir//abs/core.yaml"}},
        KeyCase{"absoluteWithEmptyBase", "root.yaml", {"/abs/core"}, {"root.yaml", "/abs/core.yaml"}},
        KeyCase{"nonAscii", "d\xC3\xA9j\xC3\xA0/root", {"c\xC5\x93ur"},
                {"d\xC3\xA9j\xC3\xA0/root.yaml", "d\xC3\xA9j\xC3\xA0/c\xC5\x93ur.yaml"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Visited documents are known by the text of their key and not by their content, so core appears
// twice here.
TEST(LoadWalk, DocumentsUnderTwoKeysAreReadTwice) {
  const WalkResult r = loadSchemas(kFiles + "root", FileSystemImporter::instance());
  EXPECT_EQ(names(r), (Names{"root", "core", "leaf", "core", "types"}));
}

struct BuiltInCase {
  const char* name;
  std::string root;
  Names loaded;
};

class BuiltInRoots : public ::testing::TestWithParam<BuiltInCase> {};

// The importer holds no texts, so a request that reached it would show up in its reads.
TEST_P(BuiltInRoots, ComeFromTheLibraryNotTheImporter) {
  const MapImporter importer(Texts{});
  EXPECT_EQ(names(loadSchemas(GetParam().root, importer)), GetParam().loaded);
  EXPECT_TRUE(importer.reads().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BuiltInRoots,
    ::testing::Values(BuiltInCase{"metaByCurie", "zareva:meta", kMetaDocuments},
                      BuiltInCase{"metaByNamespace", kNs + "meta", kMetaDocuments},
                      BuiltInCase{"metaByKey", kNs + "meta.yaml/", kMetaDocuments},
                      BuiltInCase{"types", "zareva:types", {"types"}},
                      BuiltInCase{"units", "zareva:units",
                                  {"units", "types", "extensions", "annotations", "mappings"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuiltIns, AnImportByCurieOrNamespaceIsBuiltIn) {
  const MapImporter importer(Texts{{"s.yaml", schemaText("s", {"zareva:types", kNs + "extensions"})}});
  EXPECT_EQ(names(loadSchemas("s", importer)), (Names{"s", "types", "extensions"}));
  EXPECT_EQ(importer.reads(), Names{"s.yaml"});
}

// The expected values for a built-in name that does not exist. As a root, a curie keeps its prefix
// in the key; as an import it is expanded first, so the two keys differ for zareva:nosuch but
// agree for a full namespace reference.
struct UnknownBuiltInCase {
  const char* name;
  std::string reference, key, path;
  std::string importKey;  // the key when imported: expanded by the built-in zareva prefix
};

class UnknownBuiltIns : public ::testing::TestWithParam<UnknownBuiltInCase> {};

TEST_P(UnknownBuiltIns, AreImportProblemsOfTheirKey) {
  const MapImporter importer(Texts{{"s.yaml", schemaText("s", {GetParam().reference})}});
  const std::string reason = "Resource not found: " + GetParam().path;
  EXPECT_EQ(problemOf(loadSchemas(GetParam().reference, importer)),
            SchemaIssue(SchemaImportErrorImpl{.importUri = GetParam().key, .reason = reason}));
  const SchemaIssue imported = SchemaImportErrorImpl{.importUri = GetParam().importKey, .reason = reason};
  EXPECT_EQ(problemOf(loadSchemas("s", importer)), imported);
  EXPECT_EQ(onlyProblem(loadSchemaViewFromUri("s", importer)), imported);
  // The two loads of s each read it once. The unknown name itself never reaches the importer,
  // neither as a root nor as an import.
  EXPECT_EQ(importer.reads(), (Names{"s.yaml", "s.yaml"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnknownBuiltIns,
    ::testing::Values(
        UnknownBuiltInCase{"curie", "zareva:nosuch", "zareva:nosuch.yaml", "/nosuch.yaml", kNs + "nosuch.yaml"},
        UnknownBuiltInCase{"namespace", kNs + "nosuch", kNs + "nosuch.yaml", "/nosuch.yaml", kNs + "nosuch.yaml"},
        UnknownBuiltInCase{"caseMatters", "zareva:Types", "zareva:Types.yaml", "/Types.yaml", kNs + "Types.yaml"},
        UnknownBuiltInCase{"ymlIsAnotherPath", "zareva:types.yml", "zareva:types.yml", "/types.yml",
                           kNs + "types.yml"},
        UnknownBuiltInCase{"nested", kNs + "sub/types", kNs + "sub/types.yaml", "/sub/types.yaml",
                           kNs + "sub/types.yaml"}),
    [](const auto& info) { return std::string(info.param.name); });

// A prefix declared in the schema takes precedence over the built-in one. The expanded key then
// lies outside the library's namespace, so the importer has to supply it.
TEST(BuiltIns, ARedefinedZarevaPrefixSendsTheImportToTheImporter) {
  const std::string mine = "prefixes:\n  zareva: https://example.org/mine/\n";
  const MapImporter importer(Texts{{"s.yaml", schemaText("s", {"zareva:types"}, mine)},
                              {"https://example.org/mine/types.yaml", schemaText("mytypes")}});
  EXPECT_EQ(names(loadSchemas("s", importer)), (Names{"s", "mytypes"}));
  EXPECT_EQ(importer.reads(), (Names{"s.yaml", "https://example.org/mine/types.yaml"}));
}

TEST(LoadProblems, AMissingFile) {
  const std::string missing = kFiles + "nothere.yaml";
  const std::string reason = missing + " (No such file or directory)";
  // The problem names the normalized key with .yaml, not the reference as it was given.
  EXPECT_EQ(onlyProblem(loadSchemaViewFromUri(kFiles + "nothere", FileSystemImporter::instance())),
            SchemaIssue(SchemaImportErrorImpl{.importUri = missing, .reason = reason}));
  // The import after it is never read, so the load ends at the missing one.
  EXPECT_EQ(problemOf(loadSchemas(kFiles + "imports_missing.yaml", FileSystemImporter::instance())),
            SchemaIssue(SchemaImportErrorImpl{.importUri = missing, .reason = reason}));
}

TEST(LoadProblems, AYamlErrorWithItsRegion) {
  const std::string path = kFiles + "broken_yaml.yaml";
  const auto p = onlyProblem(loadSchemaViewFromUri(path, FileSystemImporter::instance()))
                     .as<SchemaParseErrorImpl>();
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->sourceUri, path);
  EXPECT_EQ(p->location.codeRegion, (validation::CodeRegionImpl{.startColumn = 12, .startLine = 3}));
}

// The importer answers every key, so the failure comes from the reference: C:\x\core is read as a
// curie with the prefix C. A root path of that shape is accepted, as the key table shows.
TEST(LoadProblems, AnUnknownPrefixInAnImportIsUnexpected) {
  const MapImporter importer(Texts{{"s.yaml", schemaText("s", {"core", "C:\\x\\core"})}}, true);
  EXPECT_EQ(onlyProblem(loadSchemaViewFromUri("s", importer)),
            SchemaIssue(UnexpectedErrorImpl{
                .reason = "Unknown prefix 'C' for CURIE 'C:\\x\\core' in schema 'https://example.org/s'"}));
}

TEST(LoadProblems, AnInvalidPrefixNamespaceIsUnexpectedEvenWithoutImports) {
  const MapImporter importer(Texts{{"s.yaml", schemaText("s", {}, "prefixes:\n  bad: 'http://exa mple.org/'\n")}});
  const auto p = onlyProblem(loadSchemaViewFromUri("s", importer)).as<UnexpectedErrorImpl>();
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->reason, "Illegal character in authority at index 10: http://exa mple.org/");
}

// Lets a test choose what is thrown in the middle of a read. The return after the call only
// satisfies the signature, since the functions passed in here all throw.
class FailingImporter final : public Importer {
 public:
  explicit FailingImporter(std::function<void()> fail) : fail_(std::move(fail)) {}
  SourceResult readSchema(const std::string&) const override {
    fail_();
    return Importer::importError("unreachable", std::nullopt);
  }

 private:
  std::function<void()> fail_;
};

struct ThrownCase {
  const char* name;
  std::function<void()> fail;
  std::string reason;
};

class UnexpectedFailures : public ::testing::TestWithParam<ThrownCase> {};

TEST_P(UnexpectedFailures, GiveTheirMessageOrTheirTypeName) {
  const FailingImporter importer(GetParam().fail);
  EXPECT_EQ(onlyProblem(loadSchemaViewFromUri("s", importer)),
            SchemaIssue(UnexpectedErrorImpl{.reason = GetParam().reason}));
}

// An exception's own message becomes the reason, and an empty one stays empty instead of being
// replaced. Only a thrown object that is no exception gives its type name.
INSTANTIATE_TEST_SUITE_P(
    Table, UnexpectedFailures,
    ::testing::Values(
        ThrownCase{"message", [] { throw runtime::InvalidArgument("bad input"); }, "bad input"},
        ThrownCase{"emptyMessage", [] { throw runtime::RuntimeFailure(""); }, ""},
        ThrownCase{"noMessage", [] { throw runtime::NoSuchElement(); }, "no such element"},
        ThrownCase{"nullReference", [] { throw runtime::NullReference(); }, "missing value"},
        ThrownCase{"standard", [] { throw std::out_of_range("index 7"); }, "index 7"},
        ThrownCase{"notAnException", [] { throw LoaderOpaqueFailure(); },
                   "zareva::schemaview::LoaderOpaqueFailure"}),
    [](const auto& info) { return std::string(info.param.name); });

// Running out of memory must reach the caller instead of becoming a problem. The text load needs
// the import x, as its root is not read through the importer. std::bad_array_new_length derives
// from std::bad_alloc, so it has to pass as well.
TEST(LoadProblems, MemoryExhaustionPassesThrough) {
  const FailingImporter importer([] { throw std::bad_alloc(); });
  EXPECT_THROW(loadSchemaViewFromUri("s", importer), std::bad_alloc);
  EXPECT_THROW(loadSchemaViewFromString(importer, schemaText("s", {"x"})), std::bad_alloc);
  EXPECT_THROW(guarded([]() -> LoadResult { throw std::bad_array_new_length(); }), std::bad_alloc);
}

TEST(LoadProblems, AnAbsentReferenceOrTextIsUnexpected) {
  const MapImporter importer(Texts{});
  const SchemaIssue expected = UnexpectedErrorImpl{.reason = "missing value"};
  EXPECT_EQ(onlyProblem(loadSchemaViewFromUri(std::nullopt, importer)), expected);
  EXPECT_EQ(onlyProblem(loadSchemaViewFromString(importer, std::nullopt)), expected);
  // Here the key is known but its text is absent, which counts as a missing value. A key that is
  // not known at all gives an import problem instead.
  const MapImporter absentBody(Texts{{"s.yaml", std::nullopt}});
  EXPECT_EQ(onlyProblem(loadSchemaViewFromUri("s", absentBody)), expected);
}

// The refusal of an empty list arrives as a problem in the result, not as an exception.
TEST(ViewOf, AnEmptyListIsUnexpected) {
  EXPECT_EQ(onlyProblem(viewOf({})),
            SchemaIssue(UnexpectedErrorImpl{.reason = "At least one schema definition must be provided to SchemaView"}));
}

TEST(LoadFromUri, GivesTheViewOverTheWalk) {
  const auto view = viewFrom(loadSchemaViewFromUri(kFiles + "root.yaml/", FileSystemImporter::instance()));
  ASSERT_NE(view, nullptr);
  Names loaded;
  for (const auto& s : view->schemas()) loaded.push_back(s.name());
  EXPECT_EQ(loaded, (Names{"root", "core", "leaf", "core", "types"}));
}

TEST(LoadFromUri, TheMetamodelLoadsSixDocuments) {
  // The importer is a temporary that is gone after this statement, so reading the view below must
  // not need it.
  const auto view = viewFrom(loadSchemaViewFromUri("zareva:meta", MapImporter(Texts{})));
  ASSERT_NE(view, nullptr);
  Names loaded;
  for (const auto& s : view->schemas()) loaded.push_back(s.name());
  EXPECT_EQ(loaded, kMetaDocuments);
}

// The text has no key, so its imports start from an empty base. leaf then has the base sub, and
// its ../core becomes sub/../core.yaml, a different key from core.yaml with a different document
// behind it.
TEST(LoadFromString, ParsesTheRootWithoutSourceAndTakesImportsAsWritten) {
  const MapImporter importer(Texts{{"core.yaml", schemaText("core", {"sub/leaf"})},
                              {"sub/leaf.yaml", schemaText("leaf", {"../core", "zareva:types"})},
                              {"sub/../core.yaml", schemaText("core2")}});
  const auto view = viewFrom(loadSchemaViewFromString(importer, schemaText("text", {"core"})));
  ASSERT_NE(view, nullptr);
  Names loaded;
  for (const auto& s : view->schemas()) loaded.push_back(s.name());
  EXPECT_EQ(loaded, (Names{"text", "core", "leaf", "core2", "types"}));
  EXPECT_EQ(importer.reads(), (Names{"core.yaml", "sub/leaf.yaml", "sub/../core.yaml"}));
}

// The root text imports a document of its own name. Since the text was never entered as visited,
// root.yaml is read; that file's import of itself is then a repeat, so one schema comes back.
TEST(LoadFromString, TheRootIsNeverAKeyOfTheLoad) {
  const MapImporter importer(Texts{{"root.yaml", schemaText("root-file", {"root"})}});
  const WalkResult walk = [&] {
    VisitedSet visited;
    return loadImportsInternal(
        std::get<metamodel::SchemaDefinitionImpl>(importer.parseSchema(schemaText("root", {"root"}), "")), "",
        importer, visited);
  }();
  EXPECT_EQ(names(walk), Names{"root-file"});
}

TEST(LoadFromString, ATextThatIsNotASchemaIsAParseProblemWithoutSource) {
  const auto p = onlyProblem(loadSchemaViewFromString(MapImporter(Texts{}), "id: [x\n")).as<SchemaParseErrorImpl>();
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->sourceUri, "");
  // This text is valid YAML, unlike the one before it, but name is a list where a string is
  // needed.
  const auto d = onlyProblem(loadSchemaViewFromString(MapImporter(Texts{}), "id: x\nname: [n]\n"))
                     .as<SchemaParseErrorImpl>();
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->sourceUri, "");
  // Lines and columns count from one and the end is exclusive: in the second line [n] fills
  // columns 7 to 9, so the region runs from 7 to 10.
  EXPECT_EQ(d->location.codeRegion,
            (validation::CodeRegionImpl{.endColumn = 10, .endLine = 2, .startColumn = 7, .startLine = 2}));
}

}  // namespace
}  // namespace zareva::schemaview
