#pragma once
// The generated files: the records of a class file and an enumeration file with their printers,
// and the two small files, a type alias and the prefixes object. Each file is one template,
// margin-stripped as a whole, so that a line of a description that starts with "|" loses it as
// template lines do. The printers check nothing. Any thread.
//
//   ScalaEnumInfo{"ColorEnum", "my.model", cases, true, false, doc}.generate();
//   typeDef("my.model", "PhoneNumber", "String", doc);   // ... "type PhoneNumber = String\n"
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "generator/scala/scala_doc.h"
#include "generator/scala/scala_records.h"
#include "generator/util/templates.h"

namespace zareva::generator::scala {

struct ScalaClassInfo final : util::Printable {
  ScalaClassInfo(std::string name, std::string implName, std::string packageName, std::vector<ScalaField> fields,
                 std::vector<std::string> parents, std::set<std::string> ownFieldNames, bool isAbstract, bool isTrait,
                 bool isSlotDefinition, std::vector<InferredField> inferredFields, ScalaDoc doc)
      : name(std::move(name)),
        implName(std::move(implName)),
        packageName(std::move(packageName)),
        fields(std::move(fields)),
        parents(std::move(parents)),
        ownFieldNames(std::move(ownFieldNames)),
        isAbstract(isAbstract),
        isTrait(isTrait),
        isSlotDefinition(isSlotDefinition),
        inferredFields(std::move(inferredFields)),
        doc(std::move(doc)) {}

  std::string name;
  // The case class: the Pascal-case name with "Impl", quoted as a whole where it must be.
  std::string implName;
  std::string packageName;
  std::vector<ScalaField> fields;
  std::vector<std::string> parents;
  std::set<std::string> ownFieldNames;
  bool isAbstract;
  bool isTrait;
  bool isSlotDefinition;
  std::vector<InferredField> inferredFields;
  ScalaDoc doc;

  // The whole class file.
  std::string print() const override;
  void printTo(std::string& out) const;
};

struct ScalaEnumCase {
  std::string text;
  std::string name;
  std::string enumName;
  ScalaDoc doc;
  // The doc comment, then "case object Name extends Enum", annotated with the text when the
  // name differs from it.
  std::string generateCase() const;
};

struct ScalaEnumInfo {
  std::string name;
  std::string packageName;
  std::vector<ScalaEnumCase> cases;
  bool isSealed;
  bool isTrait;
  ScalaDoc doc;
  // The whole enumeration file.
  std::string generate() const;
};

// A type-alias file: "type <name> = <type>" after the header and the doc comment.
std::string typeDef(std::string_view packageName, std::string_view name, std::string_view type, const ScalaDoc& doc);

// "Prefixes.scala" from its entry lines ("\"ex\" -> \"http://ex.org/\",\n" each).
std::string prefixesFile(std::string_view packageName, std::string_view entries);

}  // namespace zareva::generator::scala
