package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** Base implementation of the [[EnumExpression]] ZareVA class
  * 
  * @inheritdoc
  */
final case class EnumExpressionImpl(
    @named("code_set")
    codeSet: Option[UriOrCurie] = None,
    @named("code_set_tag")
    codeSetTag: Option[String] = None,
    @named("code_set_version")
    codeSetVersion: Option[String] = None,
    concepts: Seq[UriOrCurie] = Seq(),
    include: Seq[AnonymousEnumExpressionImpl] = Seq(),
    inherits: Seq[Reference[EnumDefinition]] = Seq(),
    matches: Option[MatchQueryImpl] = None,
    minus: Seq[AnonymousEnumExpressionImpl] = Seq(),
    @named("permissible_values")
    @compactDict
    permissibleValues: Map[String, PermissibleValueImpl] = Map(),
    @named("pv_formula")
    pvFormula: Option[PvFormulaOptions] = None,
    @named("reachable_from")
    reachableFrom: Option[ReachabilityQueryImpl] = None,
) extends EnumExpression {
  
  override def infer(): EnumExpressionImpl =
    this
}

/** An expression that describes a set of permissible values: values listed one by one, values generated from a code set, values found by a query in an ontology, and the values of other enumerations included, subtracted or inherited. It serves the enumeration classes as a mixin and stands on its own as the enum_range of a slot.
  *
  * @see
  *   From schema: https://w3id.org/zareva/meta
  */
trait EnumExpression extends Expression {
  /** The identifier of the code set from which the permissible values come.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def codeSet: Option[UriOrCurie]
  /** The version tag of the code set; an enumeration gives at most one of code_set_tag and code_set_version.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def codeSetTag: Option[String]
  /** The version identifier of the code set; an enumeration gives at most one of code_set_tag and code_set_version.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def codeSetVersion: Option[String]
  /** The concepts from which the permissible values are made.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def concepts: Seq[UriOrCurie]
  /** Enum expressions whose values are added to this one's.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def include: Seq[AnonymousEnumExpressionImpl]
  /** Enumerations whose permissible values this one starts from.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def inherits: Seq[Reference[EnumDefinition]]
  /** A query that collects values whose identifiers match a pattern.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def matches: Option[MatchQueryImpl]
  /** Enum expressions whose values are taken away from this one's.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def minus: Seq[AnonymousEnumExpressionImpl]
  /** The values of the enumeration listed one by one, keyed by their text.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def permissibleValues: Map[String, PermissibleValueImpl]
  /** The formula by which the permissible values are generated from the code set; the values are then not listed one by one.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def pvFormula: Option[PvFormulaOptions]
  /** A query that collects values by walking an ontology from source nodes.
    *
    * @see
    *   From schema: https://w3id.org/zareva/meta
    */
  def reachableFrom: Option[ReachabilityQueryImpl]

  /** Fill in the slots that have an `equals_expression` with their computed values, and
    * check that the values already present agree with what their expressions infer.
    *
    * @throws zantrel.zareva.runtime.InferenceException
    *   if a slot's value contradicts the value inferred for it, or if an expression
    *   references a slot that has no value
    */
  def infer(): EnumExpression
}
