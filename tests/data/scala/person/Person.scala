package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** Base implementation of the [[Person]] ZareVA class
  * 
  * @inheritdoc
  */
final case class PersonImpl(
    @id
    id: String,
    age: Option[Int] = None,
    address: Option[AddressImpl] = None,
    @named("age_text")
    ageText: Option[String] = None,
    @named("family_name")
    familyName: String,
    friends: Seq[Reference[Person]] = Seq(),
    @named("full_name")
    fullName: Option[String] = None,
    @named("given_name")
    givenName: String,
    @serializeDefault
    kind: Option[String] = Some("Person"),
    nickname: Option[String] = None,
    notes: Option[AnyValue] = None,
    phone: Option[PhoneNumber] = None,
    @serializeDefault
    status: Option[StatusEnum] = Some(StatusEnum.OnLeave),
    @named("street_label")
    streetLabel: Option[String] = None,
    @simpleDict
    tags: Map[String, TagImpl] = Map(),
) extends Person {
  
  override def infer(): PersonImpl =
    copy(
      ageText = inferOptional("age_text", ageText, stringify(inferenceInput("age", age)) + " years"),
      fullName = inferOptional("full_name", fullName, givenName + " " + familyName),
      streetLabel = inferOptional("street_label", streetLabel, inferenceInput("address.street", inferenceInput("address", address).street))
    )
}

/** 
  *
  * @see
  *   Aliases: human
  * @see
  *   From schema: https://example.org/people
  */
abstract class Person extends Agent, Named {
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def age: Option[Int]
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def address: Option[AddressImpl]
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def ageText: Option[String]
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def familyName: String
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def friends: Seq[Reference[Person]]
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def fullName: Option[String]
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def givenName: String
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def notes: Option[AnyValue]
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def phone: Option[PhoneNumber]
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def status: Option[StatusEnum]
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def streetLabel: Option[String]
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def tags: Map[String, TagImpl]

  /** Fill in the slots that have an `equals_expression` with their computed values, and
    * check that the values already present agree with what their expressions infer.
    *
    * @throws zantrel.zareva.runtime.InferenceException
    *   if a slot's value contradicts the value inferred for it, or if an expression
    *   references a slot that has no value
    */
  def infer(): Person
}
