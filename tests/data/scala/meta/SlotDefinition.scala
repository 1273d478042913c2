package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** Base implementation of the [[SlotDefinition]] ZareVA class
  * 
  * @inheritdoc
  */
final case class SlotDefinitionImpl(
    @id
    name: String,
    @named("slot_uri")
    slotUri: Option[UriOrCurie] = None,
    title: Option[LocalizedText] = None,
    description: Option[LocalizedText] = None,
    identifier: Boolean = false,
    alias: Option[String] = None,
    multivalued: Boolean = false,
    required: Boolean = false,
    recommended: Boolean = false,
    @named("is_a")
    isA: Option[Reference[SlotDefinition]] = None,
    mixins: Seq[Reference[SlotDefinition]] = Seq(),
    inlined: Boolean = false,
    @named("inlined_as_list")
    inlinedAsList: Boolean = false,
    pattern: Option[String] = None,
    rank: Option[Int] = None,
    @named("any_of")
    anyOf: Seq[AnonymousSlotExpressionImpl] = Seq(),
    @named("exactly_one_of")
    exactlyOneOf: Seq[AnonymousSlotExpressionImpl] = Seq(),
    @named("none_of")
    noneOf: Seq[AnonymousSlotExpressionImpl] = Seq(),
    @named("all_of")
    allOf: Seq[AnonymousSlotExpressionImpl] = Seq(),
    @named("abstract")
    `abstract`: Boolean = false,
    aliases: Seq[String] = Seq(),
    @named("all_members")
    allMembers: Option[AnonymousSlotExpressionImpl] = None,
    @named("alt_descriptions")
    @simpleDict
    altDescriptions: Map[String, AltDescriptionImpl] = Map(),
    @simpleDict
    annotations: Map[String, AnnotationImpl] = Map(),
    @named("apply_to")
    applyTo: Seq[Reference[SlotDefinition]] = Seq(),
    array: Option[ArrayExpressionImpl] = None,
    asymmetric: Boolean = false,
    bindings: Seq[EnumBindingImpl] = Seq(),
    @named("broad_mappings")
    broadMappings: Seq[UriOrCurie] = Seq(),
    categories: Seq[UriOrCurie] = Seq(),
    @named("children_are_mutually_disjoint")
    childrenAreMutuallyDisjoint: Boolean = false,
    @named("close_mappings")
    closeMappings: Seq[UriOrCurie] = Seq(),
    comments: Seq[String] = Seq(),
    @named("conforms_to")
    conformsTo: Option[String] = None,
    contributors: Seq[UriOrCurie] = Seq(),
    @named("created_by")
    createdBy: Option[UriOrCurie] = None,
    @named("created_on")
    createdOn: Option[ZarevaDateTime] = None,
    @named("definition_uri")
    definitionUri: Option[UriOrCurie] = None,
    deprecated: Option[String] = None,
    @named("deprecated_element_has_exact_replacement")
    deprecatedElementHasExactReplacement: Option[UriOrCurie] = None,
    @named("deprecated_element_has_possible_replacement")
    deprecatedElementHasPossibleReplacement: Option[UriOrCurie] = None,
    @named("designates_type")
    designatesType: Boolean = false,
    @named("disjoint_with")
    disjointWith: Seq[Reference[SlotDefinition]] = Seq(),
    domain: Option[Reference[ClassDefinition]] = None,
    @named("domain_of")
    domainOf: Seq[Reference[ClassDefinition]] = Seq(),
    @named("enum_range")
    enumRange: Option[EnumExpressionImpl] = None,
    @named("equals_expression")
    equalsExpression: Option[String] = None,
    @named("equals_number")
    equalsNumber: Option[Int] = None,
    @named("equals_string")
    equalsString: Option[String] = None,
    @named("equals_string_in")
    equalsStringIn: Seq[String] = Seq(),
    @named("exact_cardinality")
    exactCardinality: Option[Int] = None,
    @named("exact_mappings")
    exactMappings: Seq[UriOrCurie] = Seq(),
    examples: Seq[ExampleImpl] = Seq(),
    @simpleDict
    extensions: Map[String, ExtensionImpl] = Map(),
    @named("from_schema")
    fromSchema: Option[Uri] = None,
    @named("has_member")
    hasMember: Option[AnonymousSlotExpressionImpl] = None,
    @named("id_prefixes")
    idPrefixes: Seq[NcName] = Seq(),
    @named("id_prefixes_are_closed")
    idPrefixesAreClosed: Boolean = false,
    ifabsent: Option[String] = None,
    implements: Seq[UriOrCurie] = Seq(),
    @named("implicit_prefix")
    implicitPrefix: Option[String] = None,
    @named("imported_from")
    importedFrom: Option[String] = None,
    @named("in_language")
    inLanguage: Option[String] = None,
    @named("in_subset")
    inSubset: Seq[Reference[SubsetDefinition]] = Seq(),
    inherited: Boolean = false,
    instantiates: Seq[UriOrCurie] = Seq(),
    inverse: Option[Reference[SlotDefinition]] = None,
    irreflexive: Boolean = false,
    @named("is_class_field")
    isClassField: Boolean = false,
    @named("is_grouping_slot")
    isGroupingSlot: Boolean = false,
    @named("is_usage_slot")
    isUsageSlot: Boolean = false,
    key: Boolean = false,
    keywords: Seq[String] = Seq(),
    @named("last_updated_on")
    lastUpdatedOn: Option[ZarevaDateTime] = None,
    @named("list_elements_ordered")
    listElementsOrdered: Boolean = false,
    @named("list_elements_unique")
    listElementsUnique: Boolean = false,
    @named("local_names")
    @simpleDict
    localNames: Map[String, LocalNameImpl] = Map(),
    @named("locally_reflexive")
    locallyReflexive: Boolean = false,
    mappings: Seq[UriOrCurie] = Seq(),
    @named("maximum_cardinality")
    maximumCardinality: Option[Int] = None,
    @named("maximum_value")
    maximumValue: Option[Anything] = None,
    @named("minimum_cardinality")
    minimumCardinality: Option[Int] = None,
    @named("minimum_value")
    minimumValue: Option[Anything] = None,
    mixin: Boolean = false,
    @named("modified_by")
    modifiedBy: Option[UriOrCurie] = None,
    @named("narrow_mappings")
    narrowMappings: Seq[UriOrCurie] = Seq(),
    notes: Seq[String] = Seq(),
    owner: Option[Reference[Definition]] = None,
    @named("path_rule")
    pathRule: Option[PathExpressionImpl] = None,
    range: Option[Reference[Element]] = None,
    @named("range_expression")
    rangeExpression: Option[AnonymousClassExpressionImpl] = None,
    readonly: Option[String] = None,
    reflexive: Boolean = false,
    @named("reflexive_transitive_form_of")
    reflexiveTransitiveFormOf: Option[Reference[SlotDefinition]] = None,
    @named("related_mappings")
    relatedMappings: Seq[UriOrCurie] = Seq(),
    @named("relational_role")
    relationalRole: Option[RelationalRoleEnum] = None,
    role: Option[String] = None,
    @named("see_also")
    seeAlso: Seq[UriOrCurie] = Seq(),
    shared: Boolean = false,
    @named("singular_name")
    singularName: Option[String] = None,
    @named("slot_group")
    slotGroup: Option[Reference[SlotDefinition]] = None,
    source: Option[UriOrCurie] = None,
    status: Option[UriOrCurie] = None,
    @named("string_serialization")
    stringSerialization: Option[String] = None,
    @named("structured_aliases")
    structuredAliases: Seq[StructuredAliasImpl] = Seq(),
    @named("structured_pattern")
    structuredPattern: Option[PatternExpressionImpl] = None,
    @named("subproperty_of")
    subpropertyOf: Option[Reference[SlotDefinition]] = None,
    symmetric: Boolean = false,
    todos: Seq[String] = Seq(),
    transitive: Boolean = false,
    @named("transitive_form_of")
    transitiveFormOf: Option[Reference[SlotDefinition]] = None,
    @named("type_mappings")
    @compactDict
    typeMappings: Map[String, TypeMappingImpl] = Map(),
    @named("union_of")
    unionOf: Seq[Reference[SlotDefinition]] = Seq(),
    unit: Option[UnitOfMeasureImpl] = None,
    @named("usage_slot_name")
    usageSlotName: Option[String] = None,
    @named("value_presence")
    valuePresence: Option[PresenceEnum] = None,
    @named("values_from")
    valuesFrom: Seq[UriOrCurie] = Seq(),
) extends SlotDefinition {
  /** Unfolded slot combining procedure `for metaslot in metaslots` from the ZareVA documentation. This variant
    * merges ALL SlotDefinition slots.
    * @see
    *   https://w3id.org/zareva/docs/derived-schemas#slot-combining
    * @param combineRange
    *   Injected range combination function to resolve a circular dependency between metamodel and
    *   schema view
    */
  def combineWith(other: SlotDefinitionImpl, combineRange: (Reference[Element], Reference[Element]) => Reference[Element]): SlotDefinitionImpl =
    copy(
      name = combineFallback(this.name, other.name),
      slotUri = combineOption(this.slotUri, other.slotUri, combineFallback),
      title = combineOption(this.title, other.title, combineFallback),
      description = combineOption(this.description, other.description, combineFallback),
      identifier = combineBoolean(this.identifier, other.identifier),
      alias = combineOption(this.alias, other.alias, combineFallback),
      multivalued = combineBoolean(this.multivalued, other.multivalued),
      required = combineBoolean(this.required, other.required),
      recommended = combineBoolean(this.recommended, other.recommended),
      isA = combineOption(this.isA, other.isA, combineFallback),
      mixins = combineSeq(this.mixins, other.mixins),
      inlined = combineBoolean(this.inlined, other.inlined),
      inlinedAsList = combineBoolean(this.inlinedAsList, other.inlinedAsList),
      pattern = combineOption(this.pattern, other.pattern, combinePattern),
      rank = combineOption(this.rank, other.rank, combineFallback),
      anyOf = combineSeq(this.anyOf, other.anyOf),
      exactlyOneOf = combineSeq(this.exactlyOneOf, other.exactlyOneOf),
      noneOf = combineSeq(this.noneOf, other.noneOf),
      allOf = combineSeq(this.allOf, other.allOf),
      `abstract` = combineBoolean(this.`abstract`, other.`abstract`),
      aliases = combineSeq(this.aliases, other.aliases),
      allMembers = combineOption(this.allMembers, other.allMembers, combineFallback),
      altDescriptions = combineMap(this.altDescriptions, other.altDescriptions),
      annotations = combineMap(this.annotations, other.annotations),
      applyTo = combineSeq(this.applyTo, other.applyTo),
      array = combineOption(this.array, other.array, combineFallback),
      asymmetric = combineBoolean(this.asymmetric, other.asymmetric),
      bindings = combineSeq(this.bindings, other.bindings),
      broadMappings = combineSeq(this.broadMappings, other.broadMappings),
      categories = combineSeq(this.categories, other.categories),
      childrenAreMutuallyDisjoint = combineBoolean(this.childrenAreMutuallyDisjoint, other.childrenAreMutuallyDisjoint),
      closeMappings = combineSeq(this.closeMappings, other.closeMappings),
      comments = combineSeq(this.comments, other.comments),
      conformsTo = combineOption(this.conformsTo, other.conformsTo, combineFallback),
      contributors = combineSeq(this.contributors, other.contributors),
      createdBy = combineOption(this.createdBy, other.createdBy, combineFallback),
      createdOn = combineOption(this.createdOn, other.createdOn, combineFallback),
      definitionUri = combineOption(this.definitionUri, other.definitionUri, combineFallback),
      deprecated = combineOption(this.deprecated, other.deprecated, combineFallback),
      deprecatedElementHasExactReplacement = combineOption(this.deprecatedElementHasExactReplacement, other.deprecatedElementHasExactReplacement, combineFallback),
      deprecatedElementHasPossibleReplacement = combineOption(this.deprecatedElementHasPossibleReplacement, other.deprecatedElementHasPossibleReplacement, combineFallback),
      designatesType = combineBoolean(this.designatesType, other.designatesType),
      disjointWith = combineSeq(this.disjointWith, other.disjointWith),
      domain = combineOption(this.domain, other.domain, combineFallback),
      domainOf = combineSeq(this.domainOf, other.domainOf),
      enumRange = combineOption(this.enumRange, other.enumRange, combineFallback),
      equalsExpression = combineOption(this.equalsExpression, other.equalsExpression, combineFallback),
      equalsNumber = combineOption(this.equalsNumber, other.equalsNumber, combineFallback),
      equalsString = combineOption(this.equalsString, other.equalsString, combineFallback),
      equalsStringIn = combineSeq(this.equalsStringIn, other.equalsStringIn),
      exactCardinality = combineOption(this.exactCardinality, other.exactCardinality, combineFallback),
      exactMappings = combineSeq(this.exactMappings, other.exactMappings),
      examples = combineSeq(this.examples, other.examples),
      extensions = combineMap(this.extensions, other.extensions),
      fromSchema = combineOption(this.fromSchema, other.fromSchema, combineFallback),
      hasMember = combineOption(this.hasMember, other.hasMember, combineFallback),
      idPrefixes = combineSeq(this.idPrefixes, other.idPrefixes),
      idPrefixesAreClosed = combineBoolean(this.idPrefixesAreClosed, other.idPrefixesAreClosed),
      ifabsent = combineOption(this.ifabsent, other.ifabsent, combineFallback),
      implements = combineSeq(this.implements, other.implements),
      implicitPrefix = combineOption(this.implicitPrefix, other.implicitPrefix, combineFallback),
      importedFrom = combineOption(this.importedFrom, other.importedFrom, combineFallback),
      inLanguage = combineOption(this.inLanguage, other.inLanguage, combineFallback),
      inSubset = combineSeq(this.inSubset, other.inSubset),
      inherited = combineBoolean(this.inherited, other.inherited),
      instantiates = combineSeq(this.instantiates, other.instantiates),
      inverse = combineOption(this.inverse, other.inverse, combineFallback),
      irreflexive = combineBoolean(this.irreflexive, other.irreflexive),
      isClassField = combineBoolean(this.isClassField, other.isClassField),
      isGroupingSlot = combineBoolean(this.isGroupingSlot, other.isGroupingSlot),
      isUsageSlot = combineBoolean(this.isUsageSlot, other.isUsageSlot),
      key = combineBoolean(this.key, other.key),
      keywords = combineSeq(this.keywords, other.keywords),
      lastUpdatedOn = combineOption(this.lastUpdatedOn, other.lastUpdatedOn, combineFallback),
      listElementsOrdered = combineBoolean(this.listElementsOrdered, other.listElementsOrdered),
      listElementsUnique = combineBoolean(this.listElementsUnique, other.listElementsUnique),
      localNames = combineMap(this.localNames, other.localNames),
      locallyReflexive = combineBoolean(this.locallyReflexive, other.locallyReflexive),
      mappings = combineSeq(this.mappings, other.mappings),
      maximumCardinality = combineOption(this.maximumCardinality, other.maximumCardinality, combineFallback),
      maximumValue = combineOption(this.maximumValue, other.maximumValue, combineMax),
      minimumCardinality = combineOption(this.minimumCardinality, other.minimumCardinality, combineFallback),
      minimumValue = combineOption(this.minimumValue, other.minimumValue, combineMin),
      mixin = combineBoolean(this.mixin, other.mixin),
      modifiedBy = combineOption(this.modifiedBy, other.modifiedBy, combineFallback),
      narrowMappings = combineSeq(this.narrowMappings, other.narrowMappings),
      notes = combineSeq(this.notes, other.notes),
      owner = combineOption(this.owner, other.owner, combineFallback),
      pathRule = combineOption(this.pathRule, other.pathRule, combineFallback),
      range = combineOption(this.range, other.range, combineRange),
      rangeExpression = combineOption(this.rangeExpression, other.rangeExpression, combineFallback),
      readonly = combineOption(this.readonly, other.readonly, combineFallback),
      reflexive = combineBoolean(this.reflexive, other.reflexive),
      reflexiveTransitiveFormOf = combineOption(this.reflexiveTransitiveFormOf, other.reflexiveTransitiveFormOf, combineFallback),
      relatedMappings = combineSeq(this.relatedMappings, other.relatedMappings),
      relationalRole = combineOption(this.relationalRole, other.relationalRole, combineFallback),
      role = combineOption(this.role, other.role, combineFallback),
      seeAlso = combineSeq(this.seeAlso, other.seeAlso),
      shared = combineBoolean(this.shared, other.shared),
      singularName = combineOption(this.singularName, other.singularName, combineFallback),
      slotGroup = combineOption(this.slotGroup, other.slotGroup, combineFallback),
      source = combineOption(this.source, other.source, combineFallback),
      status = combineOption(this.status, other.status, combineFallback),
      stringSerialization = combineOption(this.stringSerialization, other.stringSerialization, combineFallback),
      structuredAliases = combineSeq(this.structuredAliases, other.structuredAliases),
      structuredPattern = combineOption(this.structuredPattern, other.structuredPattern, combineFallback),
      subpropertyOf = combineOption(this.subpropertyOf, other.subpropertyOf, combineFallback),
      symmetric = combineBoolean(this.symmetric, other.symmetric),
      todos = combineSeq(this.todos, other.todos),
      transitive = combineBoolean(this.transitive, other.transitive),
      transitiveFormOf = combineOption(this.transitiveFormOf, other.transitiveFormOf, combineFallback),
      typeMappings = combineMap(this.typeMappings, other.typeMappings),
      unionOf = combineSeq(this.unionOf, other.unionOf),
      unit = combineOption(this.unit, other.unit, combineFallback),
      usageSlotName = combineOption(this.usageSlotName, other.usageSlotName, combineFallback),
      valuePresence = combineOption(this.valuePresence, other.valuePresence, combineFallback),
      valuesFrom = combineSeq(this.valuesFrom, other.valuesFrom)
    )
  
  /** Unfolded slot combining procedure `for metaslot in metaslots` from the ZareVA documentation. This variant
    * merges INHERITED SlotDefinition slots only.
    * @see
    *   https://w3id.org/zareva/docs/derived-schemas#slot-combining
    * @param combineRange
    *   Injected range combination function to resolve a circular dependency between metamodel and
    *   schema view
    */
  def combineInherited(other: SlotDefinitionImpl, combineRange: (Reference[Element], Reference[Element]) => Reference[Element]): SlotDefinitionImpl =
    copy(
      identifier = combineBoolean(this.identifier, other.identifier),
      multivalued = combineBoolean(this.multivalued, other.multivalued),
      required = combineBoolean(this.required, other.required),
      recommended = combineBoolean(this.recommended, other.recommended),
      inlined = combineBoolean(this.inlined, other.inlined),
      inlinedAsList = combineBoolean(this.inlinedAsList, other.inlinedAsList),
      pattern = combineOption(this.pattern, other.pattern, combinePattern),
      rank = combineOption(this.rank, other.rank, combineFallback),
      array = combineOption(this.array, other.array, combineFallback),
      designatesType = combineBoolean(this.designatesType, other.designatesType),
      domain = combineOption(this.domain, other.domain, combineFallback),
      equalsExpression = combineOption(this.equalsExpression, other.equalsExpression, combineFallback),
      equalsNumber = combineOption(this.equalsNumber, other.equalsNumber, combineFallback),
      equalsString = combineOption(this.equalsString, other.equalsString, combineFallback),
      equalsStringIn = combineSeq(this.equalsStringIn, other.equalsStringIn),
      exactCardinality = combineOption(this.exactCardinality, other.exactCardinality, combineFallback),
      ifabsent = combineOption(this.ifabsent, other.ifabsent, combineFallback),
      inherited = combineBoolean(this.inherited, other.inherited),
      key = combineBoolean(this.key, other.key),
      listElementsOrdered = combineBoolean(this.listElementsOrdered, other.listElementsOrdered),
      listElementsUnique = combineBoolean(this.listElementsUnique, other.listElementsUnique),
      maximumCardinality = combineOption(this.maximumCardinality, other.maximumCardinality, combineFallback),
      maximumValue = combineOption(this.maximumValue, other.maximumValue, combineMax),
      minimumCardinality = combineOption(this.minimumCardinality, other.minimumCardinality, combineFallback),
      minimumValue = combineOption(this.minimumValue, other.minimumValue, combineMin),
      range = combineOption(this.range, other.range, combineRange),
      readonly = combineOption(this.readonly, other.readonly, combineFallback),
      relationalRole = combineOption(this.relationalRole, other.relationalRole, combineFallback),
      role = combineOption(this.role, other.role, combineFallback),
      shared = combineBoolean(this.shared, other.shared),
      structuredPattern = combineOption(this.structuredPattern, other.structuredPattern, combineFallback),
      valuePresence = combineOption(this.valuePresence, other.valuePresence, combineFallback)
    )
  override def infer(): SlotDefinitionImpl =
    this
}

/** A slot of a schema: a property that relates an instance of a class to its values, with the constraints on those values and the characteristics of the relation.
  *
  * @see
  *   Aliases: field, property, attribute, column, variable
  * @see
  *   From schema: https://w3id.org/zareva/meta
  */
abstract class SlotDefinition extends Definition, SlotExpression {
  /** The URI of the slot, its property in RDF. Without one the slot gets the default prefix followed by its name.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def slotUri: Option[UriOrCurie]
  /** When true, the slot holds the identifier of its instances: a value unique among all instances, by which other instances refer to them. A class has at most one identifier or key slot.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def identifier: Boolean
  /** The name under which a slot or dimension appears in its context, such as a document key, where it differs from the element's name.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def alias: Option[String]
  /** The parent slot, whose inherited metaslots this slot takes over.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def isA: Option[Reference[SlotDefinition]]
  /** Definitions whose slots or properties this definition takes in beside those of its is_a parent.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def mixins: Seq[Reference[SlotDefinition]]
  /** Definitions to which this one is applied as if it were their mixin, without their knowledge.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def applyTo: Seq[Reference[SlotDefinition]]
  /** When true, whenever the slot relates a to b it never relates b to a.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def asymmetric: Boolean
  /** When true, no two children of the definition share a member.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def childrenAreMutuallyDisjoint: Boolean
  /** When true, the value of the slot names the class of its instance, so that a reader can tell which subclass an instance belongs to.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def designatesType: Boolean
  /** Definitions that share no members with this one.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def disjointWith: Seq[Reference[SlotDefinition]]
  /** The class whose instances may have the slot; only that class and its descendants may use it.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def domain: Option[Reference[ClassDefinition]]
  /** The classes that use the slot, filled in when a schema is loaded; not meant to be written by hand.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def domainOf: Seq[Reference[ClassDefinition]]
  /** The value that the slot takes when an instance gives none, written as a function-like expression such as string(text) or int(0).
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def ifabsent: Option[String]
  /** When true, a slot that is a child of this one takes over this metaslot's value when it gives none of its own.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def inherited: Boolean
  /** The slot that relates the values of this one back to their instances.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def inverse: Option[Reference[SlotDefinition]]
  /** When true, the slot never relates an instance to itself.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def irreflexive: Boolean
  /** When true, the slot belongs to the class itself rather than to each of its instances.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def isClassField: Boolean
  /** When true, the slot has no values; it only groups other slots, which name it as their slot_group.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def isGroupingSlot: Boolean
  /** When true, the slot is the result of applying a class's slot usage to a slot; filled in by tools.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def isUsageSlot: Boolean
  /** When true, the slot holds a key that is unique among the instances held by one container, rather than globally.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def key: Boolean
  /** When true, the order of the values of a multivalued slot carries meaning.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def listElementsOrdered: Boolean
  /** When true, no value occurs twice among the values of a multivalued slot.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def listElementsUnique: Boolean
  /** When true, the slot relates every instance of its domain class to itself.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def locallyReflexive: Boolean
  /** The definition that owns the slot: the class of an attribute or the class whose slot usage produced the slot.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def owner: Option[Reference[Definition]]
  /** A path through other slots by which the values of the slot are reached.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def pathRule: Option[PathExpressionImpl]
  /** When given, the slot's values are set by a tool or the system, not by a user; the text says by whom or how.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def readonly: Option[String]
  /** When true, the slot relates every instance to itself.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def reflexive: Boolean
  /** The slot of which this one is the reflexive and transitive closure.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def reflexiveTransitiveFormOf: Option[Reference[SlotDefinition]]
  /** The role that the slot plays in a class that represents a relationship.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def relationalRole: Option[RelationalRoleEnum]
  /** The role that a slot plays in its relation to another class, used to tell apart several slots with the same range.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def role: Option[String]
  /** When true, a value of the slot may be shared by several instances; when false, each value belongs to one instance.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def shared: Boolean
  /** The name of one value of a multivalued slot, where it differs from the slot name.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def singularName: Option[String]
  /** The grouping slot under which this slot is shown.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def slotGroup: Option[Reference[SlotDefinition]]
  /** A slot whose values the values of this slot narrow down.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def subpropertyOf: Option[Reference[SlotDefinition]]
  /** When true, whenever the slot relates a to b it also relates b to a.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def symmetric: Boolean
  /** When true, whenever the slot relates a to b and b to c it also relates a to c.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def transitive: Boolean
  /** The slot of which this one is the transitive closure.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def transitiveFormOf: Option[Reference[SlotDefinition]]
  /** How the values of the slot are represented in other frameworks, keyed by framework.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def typeMappings: Map[String, TypeMappingImpl]
  /** Definitions whose members together make up exactly the members of this one.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def unionOf: Seq[Reference[SlotDefinition]]
  /** The name of the slot from which a usage slot was derived; filled in by tools.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def usageSlotName: Option[String]

  /** Fill in the slots that have an `equals_expression` with their computed values, and
    * check that the values already present agree with what their expressions infer.
    *
    * @throws zantrel.zareva.runtime.InferenceException
    *   if a slot's value contradicts the value inferred for it, or if an expression
    *   references a slot that has no value
    */
  def infer(): SlotDefinition
}
