// Parses Scala sources as Scala 3 with scalameta-parsers (tests/external/package.json): syntax
// only. Each argument is a directory (every .scala file under it is a source) or a JSON file map.
// Every doc comment must be read by the parser as the comment the generator laid out: the source
// with the comments blanked out gives the same tree. With --doc-texts FILE (a JSON array of
// texts), each text must also come back from some doc comment: its description or one entry,
// with the character references that stand for "*/", "/*" and U+001A read back.
//
//   node scala_check.mjs tests/data/scala/person build/.../meta.json
//   node scala_check.mjs --doc-texts tests/data/scala/hostile.texts.json tests/data/scala/hostile
import { readFileSync, readdirSync, statSync } from 'node:fs'
import { join } from 'node:path'
import { createRequire } from 'node:module'

const { parseSource } = createRequire(import.meta.url)('scalameta-parsers')

function sources(path) {
  if (statSync(path).isDirectory()) {
    return readdirSync(path, { recursive: true })
      .map((name) => join(path, name))
      .filter((file) => file.endsWith('.scala') && statSync(file).isFile())
      .map((file) => [file, readFileSync(file, 'utf8')])
  }
  return Object.entries(JSON.parse(readFileSync(path, 'utf8'))).map(([name, text]) => [`${path}: ${name}`, text])
}

const lineBreak = /\r\n|\r|\n/

// The doc comments as laid out: from "/**" to the end of the next line that holds only "*/".
function docComments(text) {
  const comments = []
  const lines = /\r\n|\r|\n|$/g
  let start = -1
  let lineStart = 0
  for (let m = lines.exec(text); m !== null; m = lines.exec(text)) {
    const line = text.slice(lineStart, m.index)
    if (start < 0 && line.trimStart().startsWith('/**')) start = lineStart + line.indexOf('/**')
    if (start >= 0 && line.trim() === '*/') {
      comments.push([start, m.index])
      start = -1
    }
    if (m[0] === '') break
    lineStart = m.index + m[0].length
  }
  return comments
}

// Lines after the first lose their indentation, as a doc reader takes them.
const normalised = (text) =>
  text
    .split(lineBreak)
    .map((line, i) => (i === 0 ? line : line.trimStart()))
    .join('\n')

const decoded = (text) => text.replace(/&#(\d+);/g, (_, code) => String.fromCodePoint(Number(code)))

// The description and the entries of one comment, each joined with its continuation lines.
function docTexts(comment) {
  const lines = comment.split(lineBreak).slice(0, -1)
  const texts = [[lines[0].trimStart().slice('/** '.length)]]
  let inEntry = false
  for (const line of lines.slice(1)) {
    const trimmed = line.trimStart()
    if (trimmed.startsWith('* @')) {
      inEntry = true
      texts.push([])
    } else if (trimmed === '*' && !inEntry) {
      texts.push(null)
    } else if (texts.at(-1) !== null) {
      texts.at(-1).push(inEntry && texts.at(-1).length === 0 ? trimmed.replace(/^\* {3}/, '') : trimmed)
    }
  }
  return texts.filter((t) => t !== null && t.length > 0).map((t) => decoded(t.join('\n')))
}

const args = process.argv.slice(2)
let expected = []
if (args[0] === '--doc-texts') {
  expected = JSON.parse(readFileSync(args[1], 'utf8'))
  args.splice(0, 2)
}

let failed = 0
let count = 0
const seen = new Set()
for (const path of args) {
  for (const [name, text] of sources(path)) {
    ++count
    const result = parseSource(text, { dialect: 'Scala3' })
    if (result.error) {
      console.error(`${name}: ${result.error} (line ${(result.pos?.startLine ?? -1) + 1})`)
      ++failed
      continue
    }
    let blanked = text
    for (const [start, end] of docComments(text)) {
      const comment = text.slice(start, end)
      blanked = blanked.slice(0, start) + comment.replace(/[^\r\n]/g, ' ') + blanked.slice(end)
      for (const t of docTexts(comment)) seen.add(t)
    }
    if (JSON.stringify(parseSource(blanked, { dialect: 'Scala3' })) !== JSON.stringify(result)) {
      console.error(`${name}: the parser does not read the doc comments as they are laid out`)
      ++failed
    }
  }
}
for (const text of expected) {
  if (!seen.has(normalised(text))) {
    console.error(`no doc comment reads back as ${JSON.stringify(text)}`)
    ++failed
  }
}
console.log(`${count} sources, ${failed} failures`)
process.exit(failed === 0 && count > 0 ? 0 : 1)
