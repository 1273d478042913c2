// Validates a data graph against a shapes graph with rdf-validate-shacl (tests/external/package.json).
//
//   node shacl_check.mjs conforms SHAPES DATA...          every data graph conforms
//   node shacl_check.mjs violations SHAPES DATA EXPECTED  the results are exactly EXPECTED, one
//                                                         line per result: focus node, path and
//                                                         constraint component (local name),
//                                                         separated by blanks
// Files ending in .nt are read as N-Triples, all others as Turtle.
import { readFileSync } from 'node:fs'
import { Parser, Store } from 'n3'
import SHACLValidator from 'rdf-validate-shacl'

function read(path) {
  const format = path.endsWith('.nt') ? 'N-Triples' : 'Turtle'
  const store = new Store()
  store.addQuads(new Parser({ format, baseIRI: 'file://' + path }).parse(readFileSync(path, 'utf8')))
  return store
}

function results(report) {
  return report.results
    .map((r) => [r.focusNode?.value, r.path?.value ?? '-', r.sourceConstraintComponent?.value.split('#').pop()].join(' '))
    .sort()
}

async function main(command, shapesPath, ...rest) {
  const validator = () => new SHACLValidator(read(shapesPath))
  if (command === 'conforms') {
    let failed = false
    for (const dataPath of rest) {
      const report = await validator().validate(read(dataPath))
      if (!report.conforms) {
        failed = true
        console.log(`${dataPath} does not conform to ${shapesPath}:\n  ${results(report).join('\n  ')}`)
      }
    }
    process.exit(failed ? 1 : 0)
  } else if (command === 'violations') {
    const [dataPath, expectedPath] = rest
    const found = results(await validator().validate(read(dataPath)))
    const expected = readFileSync(expectedPath, 'utf8').split('\n').filter((l) => l.trim() !== '').sort()
    if (JSON.stringify(found) !== JSON.stringify(expected)) {
      console.log(`expected:\n  ${expected.join('\n  ')}\nfound:\n  ${found.join('\n  ')}`)
      process.exit(1)
    }
  } else {
    console.log('usage: shacl_check.mjs conforms|violations SHAPES DATA... [EXPECTED]')
    process.exit(2)
  }
}

await main(...process.argv.slice(2))
