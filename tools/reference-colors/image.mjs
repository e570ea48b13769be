// Prints the reference colors of the image palette tests (tests/imagepalette/): the Material
// color utilities' QuantizerCelebi (at most 128 colors) and Score with its chroma filter off,
// on the opaque pixels of each fixture picture, as rows to paste into the test's table:
//   npm install && node --import ./register.mjs image.mjs ../../tests/fixtures/imagepalette
// The fixtures are at most 256 x 256 pixels, the size the program reads them at, so these are
// the pixels the program quantizes.
//
// The utilities' k-means step starts from a random assignment of colors to clusters
// (Math.random), so its result varies from run to run by about as much as it differs from the
// program's, which starts each color at its nearest cluster. Each picture is therefore run
// with `runs` seeded generators in place of Math.random, and every distinct ranking is
// printed: the program's ranking must match one of them.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { QuantizerCelebi, Score } from '@material/material-color-utilities';
import { decodePng, lcg } from './png-files.mjs';

const folder = process.argv[2] ?? '../../tests/fixtures/imagepalette';
const runs = 20;
// Picture and number of colors asked for. The gradient's 24-color ranking differs in nearly
// every run (its many near-equal clusters swap places), so only its five are held.
const cases = [
    ['blocks', 5], ['blocks', 24], ['neutrals', 5], ['transparent', 5],
    ['gradient', 5], ['noise', 5], ['noise', 24],
    ['ladybird', 5], ['ladybird', 24], ['freshflower', 5], ['freshflower', 24],
];

// Math.random's stand-in: numbers 0 <= x < 1 from the seeded generator.
function seeded(seed) {
    const next = lcg(seed);
    return () => next() / 4294967296;
}

function opaquePixels(name) {
    const { width, height, pixels } = decodePng(readFileSync(join(folder, `${name}.png`)));
    const argbs = [];
    for (let p = 0; p < width * height; p++) {
        if (pixels[p * 4 + 3] < 255) continue;
        argbs.push((0xff000000 | (pixels[p * 4] << 16) | (pixels[p * 4 + 1] << 8) | pixels[p * 4 + 2]) >>> 0);
    }
    return argbs;
}

const code = (argb) => (argb & 0xffffff).toString(16).padStart(6, '0').toUpperCase();

for (const [name, count] of cases) {
    const pixels = opaquePixels(name);
    const rankings = new Set();
    for (let seed = 1; seed <= runs; seed++) {
        Math.random = seeded(seed);
        const quantized = QuantizerCelebi.quantize(pixels, 128);
        rankings.add(Score.score(quantized, { desired: count, filter: false }).map(code).join(' '));
    }
    const rows = [...rankings].map((ranking) => `"${ranking}"`).join(',\n        ');
    console.log(`QTest::newRow("${name} ${count}") << "${name}" << ${count} << QStringList{\n        ${rows}};`);
}
