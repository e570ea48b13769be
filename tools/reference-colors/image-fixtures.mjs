// Writes the generated image fixtures of tests/fixtures/imagepalette/: pictures of known
// colors in known amounts, and the files the reader must refuse.
//   node image-fixtures.mjs ../../tests/fixtures/imagepalette
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { crc32 } from 'node:zlib';
import { encodePng, lcg } from './png-files.mjs';

function picture(width, height, colorAt) {
    const pixels = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; y++)
        for (let x = 0; x < width; x++)
            pixels.set(colorAt(x, y), (y * width + x) * 4);
    return { width, height, pixels };
}

function rgba(code, alpha = 255) {
    return [(code >> 16) & 0xff, (code >> 8) & 0xff, code & 0xff, alpha];
}

// Five colors side by side: 40, 25, 15, 11.67 and 8.33 percent of the picture.
const blockColumns = [[24, 0x2196f3], [15, 0xff9800], [9, 0x4caf50], [7, 0x9e9e9e], [5, 0xf44336]];
function blockAt(x) {
    for (const [columns, code] of blockColumns) {
        if (x < columns) return rgba(code);
        x -= columns;
    }
    throw new Error('outside the blocks');
}

// Bytes of a seeded generator, so the noise picture is the same on every run.
const noiseStates = lcg(20240601);
const noise = () => noiseStates() >>> 24;

const fixtures = {
    'blocks': picture(60, 40, (x) => blockAt(x)),
    // Black, gray and white only: half, three tenths and a fifth.
    'neutrals': picture(40, 40, (x, y) => rgba(y < 20 ? 0x000000 : y < 32 ? 0x808080 : 0xffffff)),
    // An opaque purple square inside a half-transparent green ring, inside transparent red;
    // the four corners are yellow at alpha 254. Only the purple counts.
    'transparent': picture(48, 48, (x, y) => {
        const edge = Math.min(x, y, 47 - x, 47 - y);
        if ((x === 0 || x === 47) && (y === 0 || y === 47)) return rgba(0xffeb3b, 254);
        if (edge >= 12) return rgba(0x673ab7);
        if (edge >= 6) return rgba(0x00c853, 128);
        return rgba(0xff0000, 0);
    }),
    // 8192 colors of a smooth two-way ramp.
    'gradient': picture(128, 64, (x, y) => [x * 2, y * 4, 255 - x - y, 255]),
    // 4096 random colors.
    'noise': picture(64, 64, () => [noise(), noise(), noise(), 255]),
};

// A GIF of the same blocks: 8-bit codes sent uncompressed (a clear code before the table
// grows past 9-bit codes), which every GIF decoder reads.
function gifOf({ width, height, pixels }) {
    const palette = [];
    const indexes = [];
    for (let p = 0; p < width * height; p++) {
        const code = (pixels[p * 4] << 16) | (pixels[p * 4 + 1] << 8) | pixels[p * 4 + 2];
        let index = palette.indexOf(code);
        if (index < 0) index = palette.push(code) - 1;
        indexes.push(index);
    }
    const table = Buffer.alloc(256 * 3);
    palette.forEach((code, i) => table.set(rgba(code).slice(0, 3), i * 3));
    const clear = 256, end = 257;
    const bytes = [];
    let buffer = 0, bits = 0;
    const put = (code) => {
        buffer |= code << bits;
        bits += 9;
        while (bits >= 8) { bytes.push(buffer & 0xff); buffer >>= 8; bits -= 8; }
    };
    indexes.forEach((index, i) => { if (i % 250 === 0) put(clear); put(index); });
    put(end);
    if (bits > 0) bytes.push(buffer & 0xff);
    const blocks = [];
    for (let at = 0; at < bytes.length; at += 255) {
        const part = bytes.slice(at, at + 255);
        blocks.push(part.length, ...part);
    }
    const screen = Buffer.alloc(7);
    screen.writeUInt16LE(width, 0);
    screen.writeUInt16LE(height, 2);
    screen[4] = 0xf7; // a global table of 256 colors
    const image = Buffer.alloc(10);
    image[0] = 0x2c;
    image.writeUInt16LE(width, 5);
    image.writeUInt16LE(height, 7);
    return Buffer.concat([Buffer.from('GIF89a', 'latin1'), screen, table, image,
                          Buffer.from([8, ...blocks, 0, 0x3b])]);
}

// The PNG file of a one-pixel picture with the header of a larger one: a reader that
// decodes before it checks the size fails on the missing pixels instead of refusing the size.
function pngHeaderOnly(width, height) {
    const png = encodePng(1, 1, Buffer.from([0, 0, 0, 255]));
    png.writeUInt32BE(width, 16);
    png.writeUInt32BE(height, 20);
    png.writeUInt32BE(crc32(png.subarray(12, 29)), 29); // the header chunk's checksum
    return png;
}

// A BMP file with only the file header and info header of a 24-bit picture, no pixels.
function bmpHeaderOnly(width, height) {
    const header = Buffer.alloc(54);
    header.write('BM', 0, 'latin1');
    header.writeUInt32LE(54 + width * height * 3, 2);
    header.writeUInt32LE(54, 10);
    header.writeUInt32LE(40, 14);
    header.writeInt32LE(width, 18);
    header.writeInt32LE(height, 22);
    header.writeUInt16LE(1, 26);
    header.writeUInt16LE(24, 28);
    return header;
}

if (process.argv[2]) {
    const folder = process.argv[2];
    for (const [name, image] of Object.entries(fixtures))
        writeFileSync(join(folder, `${name}.png`), encodePng(image.width, image.height, image.pixels));
    writeFileSync(join(folder, 'blocks.gif'), gifOf(fixtures.blocks));
    writeFileSync(join(folder, 'huge-header.png'), pngHeaderOnly(20000, 20000));
    writeFileSync(join(folder, 'huge-header.bmp'), bmpHeaderOnly(12000, 10000));
    // The blocks picture without the end of its pixel data.
    const blocks = encodePng(fixtures.blocks.width, fixtures.blocks.height, fixtures.blocks.pixels);
    writeFileSync(join(folder, 'truncated.png'), blocks.subarray(0, blocks.length - 40));
    writeFileSync(join(folder, 'renamed-text.png'), 'A text file with the name of a picture.\n');
}
