// The titles and descriptions that a JavaScript tool reads from a document of the hostile
// fixture, printed as JSON [element, field, text] rows for hostile_check.py, which compares them
// with the fixture. One reader per format; a new tool is one more entry in `readers`.
//
//   node hostile_texts.mjs frictionless build/.../hostile_frictionless.json
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { dirname, join } from 'node:path'
import { createRequire } from 'node:module'
import mermaid from 'mermaid'

const require = createRequire(import.meta.url)
const { Package } = require('datapackage')
const { buildSchema, isEnumType, isIntrospectionType, isSpecifiedScalarType, validateSchema } = require('graphql')

const fields = ['title', 'description']

// Each text that `descriptor` holds under `fields`, as a row of `element`.
function rowsOf(element, descriptor) {
  return fields.filter((field) => field in descriptor).map((field) => [element, field, descriptor[field]])
}

// The package as the datapackage library loads it from its files, table schemas included.
async function frictionless(path) {
  const files = JSON.parse(readFileSync(path, 'utf8'))
  const dir = mkdtempSync(join(tmpdir(), 'zareva-hostile-'))
  try {
    for (const [name, text] of Object.entries(files)) {
      mkdirSync(dirname(join(dir, name)), { recursive: true })
      writeFileSync(join(dir, name), text)
    }
    const pkg = await Package.load(join(dir, 'datapackage.json'), { basePath: dir })
    if (!pkg.valid) throw new Error(pkg.errors.map((e) => e.message).join('; '))
    const rows = rowsOf('hostile', pkg.descriptor)
    const classes = { thing: 'Thing' }
    for (const resource of pkg.resources) {
      const cls = classes[resource.name] ?? resource.name
      rows.push(...rowsOf(cls, resource.descriptor))
      for (const field of resource.schema.fields) rows.push(...rowsOf(`${cls}.${field.name}`, field.descriptor))
    }
    return rows
  } finally {
    rmSync(dir, { recursive: true, force: true })
  }
}

// An ER diagram carries no titles or descriptions: it has only to parse.
async function erDiagram(path) {
  await mermaid.parse(readFileSync(path, 'utf8'))
  return []
}

// The descriptions of a GraphQL schema as graphql-js builds it, which must validate but for the
// Query type that the documents do not declare. GraphQL carries no titles.
function graphql(path) {
  const schema = buildSchema(readFileSync(path, 'utf8'))
  const problems = validateSchema(schema).filter((e) => e.message !== 'Query root type must be provided.')
  if (problems.length > 0) throw new Error(problems.map((e) => e.message).join('; '))
  const elements = { StatusEnum: 'status_enum' }
  const rows = []
  for (const type of Object.values(schema.getTypeMap())) {
    if (isIntrospectionType(type) || isSpecifiedScalarType(type)) continue
    const element = elements[type.name] ?? type.name
    const members = isEnumType(type) ? type.getValues() : 'getFields' in type ? Object.values(type.getFields()) : []
    for (const [name, described] of [[element, type], ...members.map((m) => [`${element}.${m.name}`, m])]) {
      if (described.description != null) rows.push([name, 'description', described.description])
    }
  }
  return rows
}

const readers = { frictionless, mermaid: erDiagram, graphql }

const [format, path] = process.argv.slice(2)
try {
  process.stdout.write(JSON.stringify(await readers[format](path)))
} catch (error) {
  console.error(String(error.message ?? error))
  process.exit(1)
}
