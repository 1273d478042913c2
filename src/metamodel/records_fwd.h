#pragma once
// The 32 record types of the metamodel, declared ahead so that records can nest each other.
namespace zareva::metamodel {

struct AltDescriptionImpl;
struct AnnotationImpl;
struct AnonymousClassExpressionImpl;
struct AnonymousEnumExpressionImpl;
struct AnonymousSlotExpressionImpl;
struct AnonymousTypeExpressionImpl;
struct ArrayExpressionImpl;
struct ClassDefinitionImpl;
struct ClassRuleImpl;
struct DimensionExpressionImpl;
struct EnumBindingImpl;
struct EnumDefinitionImpl;
struct EnumExpressionImpl;
struct ExampleImpl;
struct ExtensionImpl;
struct ExtraSlotsExpressionImpl;
struct LocalNameImpl;
struct MatchQueryImpl;
struct PathExpressionImpl;
struct PatternExpressionImpl;
struct PermissibleValueImpl;
struct PrefixImpl;
struct ReachabilityQueryImpl;
struct SchemaDefinitionImpl;
struct SettingImpl;
struct SlotDefinitionImpl;
struct StructuredAliasImpl;
struct SubsetDefinitionImpl;
struct TypeDefinitionImpl;
struct TypeMappingImpl;
struct UniqueKeyImpl;
struct UnitOfMeasureImpl;

}  // namespace zareva::metamodel
