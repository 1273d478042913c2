/*
 * Checks schema issues as values and the texts inferred for them. An issue holds a kind, the
 * fields of that kind, a location and an optional message and details; infer builds the texts from
 * the fields and location, fills in what is absent and checks what is present. One table covers
 * the normal result for each kind, another the cases where inference must fail and which failure
 * is reported first. The remaining tests cover equality, hashing, text form and conversion between
 * the generic issue and its typed records.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "runtime/failure.h"
#include "runtime/uri.h"
#include "validation/issues.h"

namespace zareva::validation {
namespace ZAREVA_TEST_UNIT {

// Has both a pointer and a schema id, so a template that refers to either can be filled. The
// pointer goes into the texts as it stands, with its closing slash.
const IssueLocationImpl kPointed{.jsonPointer = "/slots/s1/range/",
                                 .schemaId = runtime::Uri("https://example.org/s")};
// Has no pointer. It serves the kinds whose texts do not mention one, and in the failure table it
// makes the kinds that do mention one fail.
const IssueLocationImpl kRoot{.schemaId = runtime::Uri("https://example.org/s")};

// The created issue has neither text set. Empty details mean that inference must leave them unset,
// not that it gives an empty text.
struct KindCase {
  SchemaIssue created;
  std::string issueType;
  IssueSeverity severity;
  std::string message;
  std::optional<std::string> details;
};

// Holds one issue for each kind; the test that uses it compares the distinct kinds found with
// kIssueKindCount, so a new kind needs an entry here. Names in a list are joined with a comma and
// a blank, without quoting or removing duplicates: a, then the single name "b, c", then a again
// give "a, b, c, a". An empty list leaves nothing after the colon.
std::vector<KindCase> allKinds() {
  // The details of this kind begin with its whole message, so the text is written once and
  // extended below. The URI text appears in it as given, blank included, although it is not a
  // valid URI or CURIE.
  const std::string uriMessage =
      "Invalid URI or CURIE 'ex:bad name' in class 'Person' imported from schema "
      "'https://example.org/s'.";
  return {
      {InvalidDefaultRangeImpl{.location = kPointed}, "InvalidDefaultRange", IssueSeverity::Fatal,
       "Undefined range at /slots/s1/range/",
       "Undefined range at /slots/s1/range/, schema 'default_range' is undefined, and the "
       "fallback 'string' type is not available. Define the 'range' of the slot, add a "
       "'default_range' to the schema, import 'zareva:types', or define a 'string' type to fix."},
      {InvalidKeyOrIdSlotTypeImpl{
           .className = "Person", .elementName = "Address", .location = kPointed},
       "InvalidKeyOrIdSlotType", IssueSeverity::Error,
       "Invalid type of key / identifier slot in class 'Person': 'Address'. Expected a basic, "
       "scalar data type (e.g., string, integer, float, uri).",
       std::nullopt},
      {InvalidRangeImpl{.actualType = "???", .rangeValue = "it's", .location = kPointed},
       "InvalidRange", IssueSeverity::Fatal, "Invalid range 'it's' at /slots/s1/range/",
       "Invalid range 'it's' at /slots/s1/range/, which refers to ???. Ranges can only reference "
       "types, classes or enums."},
      {InvalidSlotUsageImpl{
           .className = "Person", .slotNames = {"a", "b, c", "a"}, .location = kPointed},
       "InvalidSlotUsage", IssueSeverity::Warning,
       "Invalid 'slot_usage' slots: a, b, c, a in class Person",
       "Class 'Person' has declared 'slot_usage' for slots that are not defined for its "
       "ancestors. These slots will not be included: a, b, c, a"},
      {InvalidUriOrCurieImpl{.elementName = "Person",
                             .elementType = "class",
                             .uriOrCurie = runtime::UriOrCurie::apply("ex:bad name"),
                             .location = kRoot},
       "InvalidUriOrCurie", IssueSeverity::Error, uriMessage,
       uriMessage +
           " A valid URI must be a valid IRI, and a valid CURIE must be of the form "
           "'prefix:localname' where 'prefix' is defined in the schema and 'localname' is a "
           "valid NCName."},
      {MultipleKeyOrIdSlotsImpl{.className = "Person", .slotNames = {}, .location = kPointed},
       "MultipleKeyOrIdSlots", IssueSeverity::Error,
       "Multiple key / identifier slots in class 'Person': ", std::nullopt},
      {MultipleTreeRootsImpl{.classNames = {"Person", "Place"}, .location = kRoot},
       "MultipleTreeRoots", IssueSeverity::Error,
       "Multiple classes are defined as a 'tree_root': Person, Place", std::nullopt},
      {NoTreeRootClassImpl{.location = kRoot}, "NoTreeRootClass", IssueSeverity::Warning,
       "No 'tree_root' class is defined in the schema", std::nullopt},
      {NonUniqueNameImpl{
           .elementName = "Color", .usedFor = "enum from 'a' and 'b' schemas", .location = kRoot},
       "NonUniqueName", IssueSeverity::Error,
       "Non-unique name 'Color' used for enum from 'a' and 'b' schemas", std::nullopt},
      {SchemaIdClashImpl{.location = kRoot}, "SchemaIdClash", IssueSeverity::Fatal,
       "Non-unique schema IDs detected", std::nullopt},
      {schemaImportError("zareva:foo.yaml", "Resource not found: /foo.yaml"), "SchemaImportError",
       IssueSeverity::Fatal, "Cannot import schema 'zareva:foo.yaml'",
       "Cannot import schema 'zareva:foo.yaml': Resource not found: /foo.yaml"},
      {schemaParseError("Expected string value at 1:2 but got:\n  x\n  ^", "", std::nullopt),
       "SchemaParseError", IssueSeverity::Fatal,
       "Cannot parse schema: Expected string value at 1:2 but got:\n  x\n  ^",
       "Cannot parse schema '': Expected string value at 1:2 but got:\n  x\n  ^"},
      {UndefinedDefaultRangeImpl{.location = kRoot}, "UndefinedDefaultRange",
       IssueSeverity::Warning, "No 'default_range' is defined in the schema",
       "The 'default_range' of the schema is not defined and could not find a 'string' type to "
       "use as a fallback. This will become a fatal error if any slots in the schema omit their "
       "'range'. Add a 'default_range' to the schema, import 'zareva:types', or define a "
       "'string' type to fix."},
      {UndefinedPrefixImpl{.prefix = "ex",
                           .location = {.jsonPointer = "/emit_prefixes/0",
                                        .schemaId = runtime::Uri("https://example.org/s")}},
       "UndefinedPrefix", IssueSeverity::Error, "Undefined prefix ex at /emit_prefixes/0",
       std::nullopt},
      {unexpectedError("runtime error"), "UnexpectedError", IssueSeverity::Fatal,
       "Unexpected error while loading the schema: runtime error", std::nullopt},
      {UnknownReferenceImpl{.referenceValue = "string", .location = kPointed}, "UnknownReference",
       IssueSeverity::Fatal, "Unknown reference 'string' at /slots/s1/range/", std::nullopt},
      {UnknownStringReferenceImpl{.location = kPointed}, "UnknownStringReference",
       IssueSeverity::Fatal, "Unknown reference 'string' at /slots/s1/range/",
       "Unknown reference 'string' at /slots/s1/range/. Make sure you have 'zareva:types' "
       "imported."},
  };
}

TEST(IssueKinds, EveryKindInfersItsTexts) {
  std::set<IssueKind> seen;
  for (const KindCase& c : allKinds()) {
    // Names the kind in a failure message, since all the cases run inside one test.
    SCOPED_TRACE(c.issueType);
    seen.insert(c.created.kind());
    EXPECT_EQ(c.created.issueType(), c.issueType);
    EXPECT_EQ(c.created.info().typeName, c.issueType + "Impl");
    EXPECT_EQ(c.created.severity(), c.severity);
    // Creating an issue does not compute its texts. That happens only in infer, so an issue can
    // exist with fields from which no text can be made.
    EXPECT_FALSE(c.created.message());
    EXPECT_FALSE(c.created.details());

    // The result is a separate issue that differs from the created one only in its texts. Kind,
    // location and own fields must come through unchanged, and the two compare as unequal because
    // the texts count in equality.
    const SchemaIssue done = infer(c.created);
    EXPECT_EQ(done.message(), c.message);
    EXPECT_EQ(done.details(), c.details);
    EXPECT_EQ(done.kind(), c.created.kind());
    EXPECT_EQ(done.location(), c.created.location());
    EXPECT_EQ(done.ownFields(), c.created.ownFields());
    EXPECT_NE(done, c.created);

    // Inferring a finished issue compares its texts with the templates and finds them right, so it
    // must return an equal issue with an equal hash. Code may therefore call infer without knowing
    // whether it has been done before.
    const SchemaIssue again = infer(done);
    EXPECT_EQ(again, done);
    EXPECT_EQ(again.hashCode(), done.hashCode());
    EXPECT_EQ(infer(again), done);
  }
  // A set is used so that two entries of the same kind cannot hide a kind that has none.
  EXPECT_EQ(seen.size(), kIssueKindCount);
}

// Without a template there is nothing to compare with, so the given details stay, even an empty
// text, which counts as present. A kind with a details template would refuse a text that differs
// from it.
TEST(IssueKinds, KindsWithoutDetailsTemplateKeepDetailsAsGiven) {
  const SchemaIssue unknown =
      UnknownReferenceImpl{.referenceValue = "X", .location = kPointed, .details = "kept"};
  EXPECT_EQ(infer(unknown).details(), "kept");
  const SchemaIssue clash = SchemaIdClashImpl{.location = kRoot, .details = ""};
  EXPECT_EQ(infer(clash).details(), "");
}

TEST(IssueKinds, PresentCorrectTextIsKeptAndTheOtherFilled) {
  // Only the message is given, and it equals what the template yields. The two texts are handled
  // separately: the message passes the comparison and the absent details are filled in.
  const SchemaIssue issue = InvalidRangeImpl{.actualType = "SubsetDefinition",
                                             .rangeValue = "s",
                                             .location = kPointed,
                                             .message = "Invalid range 's' at /slots/s1/range/"};
  const SchemaIssue done = infer(issue);
  EXPECT_EQ(done.message(), "Invalid range 's' at /slots/s1/range/");
  EXPECT_EQ(done.details(),
            "Invalid range 's' at /slots/s1/range/, which refers to SubsetDefinition. Ranges can "
            "only reference types, classes or enums.");
}

TEST(IssueKinds, TextsOfFieldsWithoutTextAndEmptyInputs) {
  // An absent parser message is written as the word null, while an empty one leaves nothing after
  // the colon. The two inputs therefore give different texts and must not be merged.
  const SchemaIssue parse = schemaParseError(std::nullopt, "a.yaml", std::nullopt);
  EXPECT_EQ(infer(parse).message(), "Cannot parse schema: null");
  EXPECT_EQ(infer(parse).details(), "Cannot parse schema 'a.yaml': null");
  const SchemaIssue empty = schemaParseError("", "a.yaml", std::nullopt);
  EXPECT_EQ(infer(empty).message(), "Cannot parse schema: ");

  // The empty list adds nothing between the colon and the next word, so two blanks stand side by
  // side in the expected text.
  const SchemaIssue usage =
      InvalidSlotUsageImpl{.className = "C", .slotNames = {}, .location = kPointed};
  EXPECT_EQ(infer(usage).message(), "Invalid 'slot_usage' slots:  in class C");
  // An empty pointer counts as a value and inserts nothing. Only a pointer that is not set makes
  // inference fail, as the first failure case below shows.
  const SchemaIssue noRange = InvalidDefaultRangeImpl{.location = {.jsonPointer = ""}};
  EXPECT_EQ(infer(noRange).message(), "Undefined range at ");
}

// The name only labels the case in test output; the expected text is compared with the whole
// exception message.
struct FailureCase {
  const char* name;
  SchemaIssue issue;
  std::string expected;
};

// These cases fix the order of the checks. A value that a template refers to must exist, and its
// absence is reported even when a given text is also wrong. Details are compared next and the
// message last, so with both wrong only the details are named. The comparison is exact: a
// lower-case first letter is enough to fail.
TEST(IssueKinds, InferenceFailures) {
  // Used both as a given text and inside an expected error, so the case with correct details and
  // the case with wrong ones rely on the same wording.
  const std::string parseDetails = "Cannot parse schema 'a.yaml': bad";
  // The errors name slots in the form location.json_pointer, not by the C++ field names. In the
  // case with details d and message m, the templates give different texts for both, and the error
  // names only d. With parseDetails in place of d, the details pass and the error names m.
  const FailureCase cases[] = {
      {"pointer missing",
       InvalidRangeImpl{.actualType = "???", .rangeValue = "r", .location = kRoot},
       "Slot 'location.json_pointer' is referenced by an expression, but has no value"},
      {"pointer missing before texts",
       UndefinedPrefixImpl{.prefix = "ex", .location = kRoot, .message = "x"},
       "Slot 'location.json_pointer' is referenced by an expression, but has no value"},
      {"schema id missing although texts are right",
       InvalidUriOrCurieImpl{.elementName = "P",
                             .elementType = "slot",
                             .uriOrCurie = runtime::UriOrCurie::apply("a:b"),
                             .location = {.jsonPointer = "/"},
                             .details = "whatever",
                             .message = "whatever"},
       "Slot 'location.schema_id' is referenced by an expression, but has no value"},
      {"message differs", NoTreeRootClassImpl{.location = kRoot, .message = "x"},
       "Slot 'message' is set to 'x', but its expression infers 'No 'tree_root' class is defined "
       "in the schema'"},
      {"both differ: details first",
       SchemaParseErrorImpl{
           .parserMessage = "bad", .sourceUri = "a.yaml", .details = "d", .message = "m"},
       "Slot 'details' is set to 'd', but its expression infers '" + parseDetails + "'"},
      {"details right, message differs",
       SchemaParseErrorImpl{
           .parserMessage = "bad", .sourceUri = "a.yaml", .details = parseDetails, .message = "m"},
       "Slot 'message' is set to 'm', but its expression infers 'Cannot parse schema: bad'"},
      {"details differ, message absent",
       InvalidSlotUsageImpl{
           .className = "C", .slotNames = {"s"}, .location = kRoot, .details = "D"},
       "Slot 'details' is set to 'D', but its expression infers 'Class 'C' has declared "
       "'slot_usage' for slots that are not defined for its ancestors. These slots will not be "
       "included: s'"},
      {"message differs by case",
       MultipleTreeRootsImpl{.classNames = {"A"},
                             .location = kRoot,
                             .message = "multiple classes are defined as a 'tree_root': A"},
       "Slot 'message' is set to 'multiple classes are defined as a 'tree_root': A', but its "
       "expression infers 'Multiple classes are defined as a 'tree_root': A'"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      infer(c.issue);
      // Records the failure without leaving the loop, so the remaining cases still run. An
      // exception of another type is not caught here and would end the test.
      ADD_FAILURE() << "no failure";
    } catch (const runtime::InferenceException& e) {
      EXPECT_EQ(e.message(), c.expected);
    }
  }
}

TEST(IssueRecords, EqualityHashAndTextForm) {
  const SchemaIssue a = NoTreeRootClassImpl{.location = kRoot};
  // Built separately from the same values, to show that equality and hash depend on content and
  // not on identity.
  const SchemaIssue b = NoTreeRootClassImpl{.location = kRoot};
  const SchemaIssue clash = SchemaIdClashImpl{.location = kRoot};
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  // Neither issue has fields of its own, and their locations are equal, so only the kind tells
  // them apart.
  EXPECT_NE(a, clash);
  EXPECT_NE(a, SchemaIssue(NoTreeRootClassImpl{.location = {}}));
  EXPECT_NE(SchemaIssue(UnknownReferenceImpl{.referenceValue = "a"}),
            SchemaIssue(UnknownReferenceImpl{.referenceValue = "b"}));
  // An absent parser message and an empty one are different values, which matches the different
  // texts inferred for them.
  EXPECT_NE(SchemaIssue(schemaParseError(std::nullopt, "a", std::nullopt)),
            SchemaIssue(schemaParseError("", "a", std::nullopt)));
  // Both hold the text x, but one as a URI and the other as a CURIE. The form counts in equality,
  // not just the characters.
  EXPECT_NE(SchemaIssue(InvalidUriOrCurieImpl{
                .elementName = "e", .elementType = "t", .uriOrCurie = runtime::Uri("x")}),
            SchemaIssue(InvalidUriOrCurieImpl{
                .elementName = "e", .elementType = "t", .uriOrCurie = runtime::Curie("x")}));

  // The text form lists values without field names: absent ones appear as None and lists in List
  // form. The kind name and the severity appear too, although the record here sets neither.
  EXPECT_EQ(SchemaIssue(MultipleTreeRootsImpl{.classNames = {"A", "B"}}).toString(),
            "MultipleTreeRootsImpl(List(A, B),None,MultipleTreeRoots,"
            "IssueLocationImpl(None,None,None),None,Error)");
  EXPECT_EQ(toString(IssueSeverity::Fatal), "Fatal");
  EXPECT_EQ(toString(IssueSeverity::Error), "Error");
  EXPECT_EQ(toString(IssueSeverity::Warning), "Warning");
}

TEST(IssueRecords, RecordsConvertBothWays) {
  const InvalidSlotUsageImpl usage{.className = "C", .slotNames = {"a"}, .location = kPointed};
  // The typed record converts to the generic issue without a cast, and as gives it back when the
  // type fits the kind.
  const SchemaIssue issue = usage;
  EXPECT_EQ(issue.as<InvalidSlotUsageImpl>(), usage);
  // This record type takes the same class name, slot names and location, yet the result is empty.
  // The kind decides, so a matching set of fields is not enough.
  EXPECT_FALSE(issue.as<MultipleKeyOrIdSlotsImpl>());
  // A record can be inferred without converting it first, and the result is again a record whose
  // message can be read directly.
  EXPECT_EQ(usage.infer().message, "Invalid 'slot_usage' slots: a in class C");
}

// The generic make takes a list of untyped fields, so it checks them against the kind at run time.
// An undefined prefix needs one text: no field is refused, a list in place of the text is refused,
// and a text is accepted. Location, details and message may stay unset.
TEST(IssueRecords, FieldsMustFitTheKind) {
  EXPECT_THROW(SchemaIssue::make(IssueKind::UndefinedPrefix, {}, {}, {}, {}),
               runtime::InvalidArgument);
  EXPECT_THROW(SchemaIssue::make(IssueKind::UndefinedPrefix, {TextList{}}, {}, {}, {}),
               runtime::InvalidArgument);
  EXPECT_NO_THROW(SchemaIssue::make(IssueKind::UndefinedPrefix, {Text("p")}, {}, {}, {}));
}

TEST(CodeRegion, EqualityHashAndTextForm) {
  const CodeRegionImpl a{std::nullopt, std::nullopt, 5, 3};
  const CodeRegionImpl b{.startColumn = 5, .startLine = 3};
  const CodeRegionImpl withEnd{.endColumn = 7, .endLine = 3, .startColumn = 5, .startLine = 3};
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  EXPECT_NE(a, withEnd);
  // The end position is optional and prints as Some with its value, while the start values print
  // bare.
  EXPECT_EQ(withEnd.toString(), "CodeRegionImpl(Some(7),Some(3),5,3)");
  EXPECT_EQ(IssueLocationImpl{}, IssueLocationImpl{});
  // The regions differ only in their end, so equality of locations must compare the region inside
  // and not just whether there is one.
  EXPECT_NE(IssueLocationImpl{.codeRegion = a}, IssueLocationImpl{.codeRegion = withEnd});
}

}  // namespace
}  // namespace zareva::validation
