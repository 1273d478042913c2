// Reads GraphQL schema documents with graphql-js (tests/external/package.json): buildSchema,
// then validateSchema. The documents declare no Query type, so that one message is dropped.
//
//   node graphql_check.mjs valid a.graphql b.graphql          // no other message
//   node graphql_check.mjs descriptions a.graphql a.json ...  // the descriptions as read
//
// A descriptions file maps "Type" or "Type.member" (a field, or a value of an enum) to the
// description that graphql-js must read there.
import { readFileSync } from 'node:fs'
import { createRequire } from 'node:module'

const { buildSchema, validateSchema, GraphQLEnumType } = createRequire(import.meta.url)('graphql')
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

function same(path, what, actual, expected) {
  if (JSON.stringify(actual) === JSON.stringify(expected)) return true
  console.error(`${path} ${what}:\n  expected ${JSON.stringify(expected)}\n  got      ${JSON.stringify(actual)}`)
  return false
}

function description(schema, key) {
  const [typeName, member] = key.split('.')
  const type = schema.getType(typeName)
  if (type === undefined) return `no type ${typeName}`
  if (member === undefined) return type.description
  const found = type instanceof GraphQLEnumType ? type.getValue(member) : type.getFields()[member]
  return found === undefined ? `no member ${member}` : found.description
}

const [mode, ...args] = process.argv.slice(2)
let ok = true
if (mode === 'valid') {
  for (const path of args) ok = same(path, 'messages', messages(path), []) && ok
  console.log(`${args.length} documents read`)
} else if (mode === 'descriptions') {
  for (let i = 0; i + 1 < args.length; i += 2) {
    const schema = buildSchema(readFileSync(args[i], 'utf8'))
    const expected = JSON.parse(readFileSync(args[i + 1], 'utf8'))
    for (const [key, text] of Object.entries(expected)) {
      ok = same(args[i], key, description(schema, key), text) && ok
    }
  }
} else {
  console.error(`unknown mode ${mode}`)
  ok = false
}
process.exit(ok ? 0 : 1)
