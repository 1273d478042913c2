// Loads data packages with the Frictionless libraries (datapackage and tableschema from
// package.json): each file map is laid out in a fresh folder, the package loads with its table
// schemas dereferenced by path, and each table schema loads on its own, all without error.
// After "--invalid", file maps must be refused (forms the profile rejects but the maps keep).
// After "--descriptors", single descriptors load, each table schema path standing for a table of
// one field; after "--tables", single table schemas load.
//
//   node datapackage_check.mjs build/.../meta.json --invalid build/.../empty_table.json \
//     --descriptors tests/data/frictionless/tasks.datapackage.golden.json --tables ...
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { dirname, join } from 'node:path'
import { createRequire } from 'node:module'

const require = createRequire(import.meta.url)
const { Package } = require('datapackage')
const { Schema } = require('tableschema')

// The errors of one file map, empty when everything loads.
async function problems(path) {
  const files = JSON.parse(readFileSync(path, 'utf8'))
  const dir = mkdtempSync(join(tmpdir(), 'zareva-datapackage-'))
  const found = []
  try {
    for (const [name, text] of Object.entries(files)) {
      mkdirSync(dirname(join(dir, name)), { recursive: true })
      writeFileSync(join(dir, name), text)
    }
    const pkg = await Package.load(join(dir, 'datapackage.json'), { basePath: dir })
    if (!pkg.valid) found.push(...pkg.errors.map((e) => `datapackage.json: ${e.message}`))
    for (const [name, text] of Object.entries(files)) {
      if (name === 'datapackage.json') continue
      const schema = await Schema.load(JSON.parse(text))
      if (!schema.valid) found.push(...schema.errors.map((e) => `${name}: ${e.message}`))
    }
  } catch (error) {
    found.push(String(error.message ?? error))
  } finally {
    rmSync(dir, { recursive: true, force: true })
  }
  return found
}

async function descriptorProblems(path) {
  const descriptor = JSON.parse(readFileSync(path, 'utf8'))
  for (const resource of descriptor.resources ?? [])
    if (typeof resource.schema === 'string') resource.schema = { fields: [{ name: 'id', type: 'string' }] }
  const dir = mkdtempSync(join(tmpdir(), 'zareva-datapackage-'))
  try {
    const pkg = await Package.load(descriptor, { basePath: dir })
    return pkg.valid ? [] : pkg.errors.map((e) => e.message)
  } catch (error) {
    return [String(error.message ?? error)]
  } finally {
    rmSync(dir, { recursive: true, force: true })
  }
}

async function tableProblems(path) {
  try {
    const schema = await Schema.load(JSON.parse(readFileSync(path, 'utf8')))
    return schema.valid ? [] : schema.errors.map((e) => e.message)
  } catch (error) {
    return [String(error.message ?? error)]
  }
}

const modes = { '--maps': problems, '--invalid': problems, '--descriptors': descriptorProblems, '--tables': tableProblems }
let failed = 0
let count = 0
let mode = '--maps'
for (const path of process.argv.slice(2)) {
  if (path in modes) {
    mode = path
    continue
  }
  ++count
  const invalid = mode === '--invalid'
  const found = await modes[mode](path)
  if (!invalid && found.length > 0) {
    console.error(`${path}:\n  ${found.join('\n  ')}`)
    ++failed
  } else if (invalid && found.length === 0) {
    console.error(`${path}: loads, but the profile should refuse it`)
    ++failed
  }
}
console.log(`${count - failed} of ${count} packages judged as expected`)
process.exit(failed === 0 && count > 0 ? 0 : 1)
