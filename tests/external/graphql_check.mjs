// Reads GraphQL schema documents with graphql-js (tests/external/package.json): buildSchema,
// then validateSchema. The documents declare no Query type, so that one message is dropped.
//
//   node graphql_check.mjs valid a.graphql b.graphql        // no other message
//   node graphql_check.mjs messages a.graphql expected.txt  // exactly the listed messages
//   node graphql_check.mjs message a.graphql 'text' ...     // exactly these messages
//   node graphql_check.mjs description a.graphql Type.field 'text'
import { readFileSync } from 'node:fs'
import { createRequire } from 'node:module'

const { buildSchema, validateSchema } = createRequire(import.meta.url)('graphql')
const kNoQuery = 'Query root type must be provided.'

function messages(path) {
  let schema
  try {
    schema = buildSchema(readFileSync(path, 'utf8'))
  } catch (e) {
    return e.message.split('\n\n')
  }
  return validateSchema(schema).map((e) => e.message).filter((m) => m !== kNoQuery)
}

function same(path, actual, expected) {
  if (JSON.stringify(actual) === JSON.stringify(expected)) return true
  console.error(`${path}:\n  expected ${JSON.stringify(expected)}\n  got      ${JSON.stringify(actual)}`)
  return false
}

const [mode, ...args] = process.argv.slice(2)
let ok = true
if (mode === 'valid') {
  for (const path of args) ok = same(path, messages(path), []) && ok
  console.log(`${args.length} documents read`)
} else if (mode === 'messages') {
  const expected = readFileSync(args[1], 'utf8').split('\n').filter((line) => line !== '')
  ok = same(args[0], messages(args[0]), expected)
} else if (mode === 'message') {
  ok = same(args[0], messages(args[0]), args.slice(1))
} else if (mode === 'description') {
  const [type, field] = args[1].split('.')
  const found = buildSchema(readFileSync(args[0], 'utf8')).getType(type).getFields()[field].description
  ok = same(args[0], found, args[2])
} else {
  console.error(`unknown mode ${mode}`)
  ok = false
}
process.exit(ok ? 0 : 1)
