// Reads ER diagrams with Mermaid's own parser (mermaid from package.json) and checks that the
// parsed diagram holds as many entities, attributes and relationships as the text writes, so
// that a line Mermaid swallows or splits fails. Each argument is a .mmd file or a directory of them.
//
//   node mermaid_check.mjs tests/data/erdiagram build/.../er_documents
import { readFileSync, readdirSync, statSync } from 'node:fs'
import { join } from 'node:path'
import mermaid from 'mermaid'

const relationship = / (\|o|\|\||\}o|\}\|)(--|\.\.)(o\||\|\||o\{|\|\{) /

function diagrams(path) {
  if (!statSync(path).isDirectory()) return [path]
  return readdirSync(path).filter((name) => name.endsWith('.mmd')).map((name) => join(path, name))
}

// What the text writes: entity lines at two blanks, attribute lines at four, relationship lines.
function written(text) {
  const entities = new Set()
  let attributes = 0
  let relationships = 0
  for (const line of text.split('\n')) {
    if (line.startsWith('    ')) ++attributes
    else if (line.startsWith('  ') && relationship.test(line)) ++relationships
    else if (line.startsWith('  ') && line !== '  }') entities.add(line.slice(2).replace(/ \{$/, ''))
  }
  return { entities: entities.size, attributes, relationships }
}

let failed = 0
let count = 0
for (const path of process.argv.slice(2)) {
  for (const file of diagrams(path)) {
    ++count
    const text = readFileSync(file, 'utf8')
    try {
      await mermaid.parse(text)
      const diagram = await mermaid.mermaidAPI.getDiagramFromText(text)
      const db = diagram.db
      let attributes = 0
      for (const entity of db.getEntities().values()) attributes += entity.attributes.length
      const parsed = { entities: db.getEntities().size, attributes, relationships: db.getRelationships().length }
      const expected = written(text)
      if (JSON.stringify(parsed) !== JSON.stringify(expected)) {
        console.error(`${file}: parsed ${JSON.stringify(parsed)}, written ${JSON.stringify(expected)}`)
        ++failed
      }
    } catch (error) {
      console.error(`${file}: ${error.message ?? error}`)
      ++failed
    }
  }
}
console.log(`${count - failed} of ${count} diagrams read as written`)
process.exit(failed === 0 && count > 0 ? 0 : 1)
