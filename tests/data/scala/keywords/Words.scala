package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** Base implementation of the [[Words]] ZareVA class
  * 
  * @inheritdoc
  */
final case class WordsImpl(
    @named("abstract")
    `abstract`: Option[String] = None,
    @named("as")
    `as`: Option[String] = None,
    @named("case")
    `case`: Option[String] = None,
    @named("catch")
    `catch`: Option[String] = None,
    @named("class")
    `class`: Option[String] = None,
    @named("def")
    `def`: Option[String] = None,
    @named("derives")
    `derives`: Option[String] = None,
    @named("do")
    `do`: Option[String] = None,
    @named("else")
    `else`: Option[String] = None,
    @named("end")
    `end`: Option[String] = None,
    @named("enum")
    `enum`: Option[String] = None,
    @named("export")
    `export`: Option[String] = None,
    @named("extends")
    `extends`: Option[String] = None,
    @named("extension")
    `extension`: Option[String] = None,
    @named("false")
    `false`: Option[String] = None,
    @named("final")
    `final`: Option[String] = None,
    @named("finally")
    `finally`: Option[String] = None,
    @named("forSome")
    `forSome`: Option[String] = None,
    @named("for")
    `for`: Option[String] = None,
    @named("given")
    `given`: Option[String] = None,
    @named("if")
    `if`: Option[String] = None,
    @named("implicit")
    `implicit`: Option[String] = None,
    @named("import")
    `import`: Option[String] = None,
    @named("inline")
    `inline`: Option[String] = None,
    @named("lazy")
    `lazy`: Option[String] = None,
    @named("macro")
    `macro`: Option[String] = None,
    @named("match")
    `match`: Option[String] = None,
    @named("new")
    `new`: Option[String] = None,
    @named("null")
    `null`: Option[String] = None,
    @named("object")
    `object`: Option[String] = None,
    @named("override")
    `override`: Option[String] = None,
    @named("package")
    `package`: Option[String] = None,
    @named("private")
    `private`: Option[String] = None,
    @named("protected")
    `protected`: Option[String] = None,
    @named("return")
    `return`: Option[String] = None,
    @named("sealed")
    `sealed`: Option[String] = None,
    @named("super")
    `super`: Option[String] = None,
    @named("then")
    `then`: Option[String] = None,
    @named("this")
    `this`: Option[String] = None,
    @named("throw")
    `throw`: Option[String] = None,
    @named("trait")
    `trait`: Option[String] = None,
    @named("true")
    `true`: Option[String] = None,
    @named("try")
    `try`: Option[String] = None,
    @named("type")
    `type`: Option[String] = None,
    @named("using")
    `using`: Option[String] = None,
    @named("val")
    `val`: Option[String] = None,
    @named("var")
    `var`: Option[String] = None,
    @named("while")
    `while`: Option[String] = None,
    @named("with")
    `with`: Option[String] = None,
    @named("yield")
    `yield`: Option[String] = None,
    erased: Option[String] = None,
    infix: Option[String] = None,
    into: Option[String] = None,
    label: Option[String] = None,
    opaque: Option[String] = None,
    open: Option[String] = None,
    throws: Option[String] = None,
    tracked: Option[String] = None,
    transparent: Option[String] = None,
) extends Words {
  /** Unfolded slot combining procedure `for metaslot in metaslots` from the ZareVA documentation. This variant
    * merges ALL SlotDefinition slots.
    * @see
    *   https://w3id.org/zareva/docs/derived-schemas#slot-combining
    * @param combineRange
    *   Injected range combination function to resolve a circular dependency between metamodel and
    *   schema view
    */
  def combineWith(other: WordsImpl, combineRange: (Reference[Element], Reference[Element]) => Reference[Element]): WordsImpl =
    copy(
      `abstract` = combineOption(this.`abstract`, other.`abstract`, combineFallback),
      `as` = combineOption(this.`as`, other.`as`, combineFallback),
      `case` = combineOption(this.`case`, other.`case`, combineFallback),
      `catch` = combineOption(this.`catch`, other.`catch`, combineFallback),
      `class` = combineOption(this.`class`, other.`class`, combineFallback),
      `def` = combineOption(this.`def`, other.`def`, combineFallback),
      `derives` = combineOption(this.`derives`, other.`derives`, combineFallback),
      `do` = combineOption(this.`do`, other.`do`, combineFallback),
      `else` = combineOption(this.`else`, other.`else`, combineFallback),
      `end` = combineOption(this.`end`, other.`end`, combineFallback),
      `enum` = combineOption(this.`enum`, other.`enum`, combineFallback),
      `export` = combineOption(this.`export`, other.`export`, combineFallback),
      `extends` = combineOption(this.`extends`, other.`extends`, combineFallback),
      `extension` = combineOption(this.`extension`, other.`extension`, combineFallback),
      `false` = combineOption(this.`false`, other.`false`, combineFallback),
      `final` = combineOption(this.`final`, other.`final`, combineFallback),
      `finally` = combineOption(this.`finally`, other.`finally`, combineFallback),
      `forSome` = combineOption(this.`forSome`, other.`forSome`, combineFallback),
      `for` = combineOption(this.`for`, other.`for`, combineFallback),
      `given` = combineOption(this.`given`, other.`given`, combineFallback),
      `if` = combineOption(this.`if`, other.`if`, combineFallback),
      `implicit` = combineOption(this.`implicit`, other.`implicit`, combineFallback),
      `import` = combineOption(this.`import`, other.`import`, combineFallback),
      `inline` = combineOption(this.`inline`, other.`inline`, combineFallback),
      `lazy` = combineOption(this.`lazy`, other.`lazy`, combineFallback),
      `macro` = combineOption(this.`macro`, other.`macro`, combineFallback),
      `match` = combineOption(this.`match`, other.`match`, combineFallback),
      `new` = combineOption(this.`new`, other.`new`, combineFallback),
      `null` = combineOption(this.`null`, other.`null`, combineFallback),
      `object` = combineOption(this.`object`, other.`object`, combineFallback),
      `override` = combineOption(this.`override`, other.`override`, combineFallback),
      `package` = combineOption(this.`package`, other.`package`, combineFallback),
      `private` = combineOption(this.`private`, other.`private`, combineFallback),
      `protected` = combineOption(this.`protected`, other.`protected`, combineFallback),
      `return` = combineOption(this.`return`, other.`return`, combineFallback),
      `sealed` = combineOption(this.`sealed`, other.`sealed`, combineFallback),
      `super` = combineOption(this.`super`, other.`super`, combineFallback),
      `then` = combineOption(this.`then`, other.`then`, combineFallback),
      `this` = combineOption(this.`this`, other.`this`, combineFallback),
      `throw` = combineOption(this.`throw`, other.`throw`, combineFallback),
      `trait` = combineOption(this.`trait`, other.`trait`, combineFallback),
      `true` = combineOption(this.`true`, other.`true`, combineFallback),
      `try` = combineOption(this.`try`, other.`try`, combineFallback),
      `type` = combineOption(this.`type`, other.`type`, combineFallback),
      `using` = combineOption(this.`using`, other.`using`, combineFallback),
      `val` = combineOption(this.`val`, other.`val`, combineFallback),
      `var` = combineOption(this.`var`, other.`var`, combineFallback),
      `while` = combineOption(this.`while`, other.`while`, combineFallback),
      `with` = combineOption(this.`with`, other.`with`, combineFallback),
      `yield` = combineOption(this.`yield`, other.`yield`, combineFallback),
      erased = combineOption(this.erased, other.erased, combineFallback),
      infix = combineOption(this.infix, other.infix, combineFallback),
      into = combineOption(this.into, other.into, combineFallback),
      label = combineOption(this.label, other.label, combineFallback),
      opaque = combineOption(this.opaque, other.opaque, combineFallback),
      open = combineOption(this.open, other.open, combineFallback),
      throws = combineOption(this.throws, other.throws, combineFallback),
      tracked = combineOption(this.tracked, other.tracked, combineFallback),
      transparent = combineOption(this.transparent, other.transparent, combineFallback)
    )
  
  /** Unfolded slot combining procedure `for metaslot in metaslots` from the ZareVA documentation. This variant
    * merges INHERITED SlotDefinition slots only.
    * @see
    *   https://w3id.org/zareva/docs/derived-schemas#slot-combining
    * @param combineRange
    *   Injected range combination function to resolve a circular dependency between metamodel and
    *   schema view
    */
  def combineInherited(other: WordsImpl, combineRange: (Reference[Element], Reference[Element]) => Reference[Element]): WordsImpl =
    copy(
      
    )
  override def infer(): WordsImpl =
    copy(
      label = inferOptional("label", label, inferenceInput("macro", `macro`) + inferenceInput("end", `end`) + inferenceInput("using", `using`) + inferenceInput("this", `this`))
    )
}

/** 
  *
  * @see
  *   From schema: urn:keywords
  */
abstract class Words  {
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `abstract`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `as`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `case`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `catch`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `class`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `def`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `derives`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `do`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `else`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `end`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `enum`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `export`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `extends`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `extension`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `false`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `final`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `finally`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `forSome`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `for`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `given`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `if`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `implicit`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `import`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `inline`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `lazy`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `macro`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `match`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `new`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `null`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `object`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `override`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `package`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `private`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `protected`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `return`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `sealed`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `super`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `then`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `this`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `throw`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `trait`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `true`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `try`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `type`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `using`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `val`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `var`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `while`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `with`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def `yield`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def erased: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def infix: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def into: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def label: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def opaque: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def open: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def throws: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def tracked: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:keywords
    */
  def transparent: Option[String]

  /** Fill in the slots that have an `equals_expression` with their computed values, and
    * check that the values already present agree with what their expressions infer.
    *
    * @throws zantrel.zareva.runtime.InferenceException
    *   if a slot's value contradicts the value inferred for it, or if an expression
    *   references a slot that has no value
    */
  def infer(): Words
}
