// Parses Scala sources as Scala 3 with scalameta-parsers (tests/external/package.json): syntax
// only. Each argument is a directory (every .scala file under it is a source) or a JSON file map.
//
//   node scala_check.mjs tests/data/scala/person build/.../meta.json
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

let failed = 0
let count = 0
for (const path of process.argv.slice(2)) {
  for (const [name, text] of sources(path)) {
    ++count
    const result = parseSource(text, { dialect: 'Scala3' })
    if (result.error) {
      console.error(`${name}: ${result.error} (line ${(result.pos?.startLine ?? -1) + 1})`)
      ++failed
    }
  }
}
console.log(`${count - failed} of ${count} sources parse`)
process.exit(failed === 0 && count > 0 ? 0 : 1)
