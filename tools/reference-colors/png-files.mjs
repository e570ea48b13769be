// Reads and writes the PNG files of the image fixtures: 8-bit RGB or RGBA, not interlaced,
// which is what the fixtures and Qt's writer use.
import { deflateSync, inflateSync, crc32 } from 'node:zlib';

// A seeded linear congruential generator (the constants of Numerical Recipes):
// each call gives the next 32-bit state, the same on every run.
export function lcg(seed) {
    let state = seed >>> 0;
    return () => (state = (Math.imul(state, 1664525) + 1013904223) >>> 0);
}

const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

function chunk(type, data) {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const typed = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(typed));
    return Buffer.concat([length, typed, crc]);
}

// pixels: width * height * 4 bytes, RGBA. Writes RGBA when any alpha is below 255, else RGB.
export function encodePng(width, height, pixels) {
    let hasAlpha = false;
    for (let i = 3; i < pixels.length; i += 4) if (pixels[i] !== 255) hasAlpha = true;
    const channels = hasAlpha ? 4 : 3;
    const raw = Buffer.alloc(height * (1 + width * channels));
    for (let y = 0; y < height; y++) {
        const row = y * (1 + width * channels);
        for (let x = 0; x < width; x++)
            for (let c = 0; c < channels; c++)
                raw[row + 1 + x * channels + c] = pixels[(y * width + x) * 4 + c];
    }
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8;
    header[9] = hasAlpha ? 6 : 2;
    return Buffer.concat([signature, chunk('IHDR', header),
                          chunk('IDAT', deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Gives { width, height, pixels } with pixels as RGBA bytes.
export function decodePng(bytes) {
    if (!bytes.subarray(0, 8).equals(signature)) throw new Error('not a PNG file');
    let at = 8, width = 0, height = 0, colorType = 0;
    const data = [];
    while (at < bytes.length) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.toString('latin1', at + 4, at + 8);
        const body = bytes.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            colorType = body[9];
            if (body[8] !== 8 || body[12] !== 0 || (colorType !== 2 && colorType !== 6))
                throw new Error('only 8-bit RGB and RGBA PNG files without interlace are read');
        } else if (type === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const channels = colorType === 6 ? 4 : 3;
    const stride = width * channels;
    const raw = inflateSync(Buffer.concat(data));
    const rows = Buffer.alloc(height * stride);
    for (let y = 0; y < height; y++) {
        const filter = raw[y * (stride + 1)];
        for (let i = 0; i < stride; i++) {
            const value = raw[y * (stride + 1) + 1 + i];
            const left = i >= channels ? rows[y * stride + i - channels] : 0;
            const up = y > 0 ? rows[(y - 1) * stride + i] : 0;
            const upLeft = y > 0 && i >= channels ? rows[(y - 1) * stride + i - channels] : 0;
            const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
            rows[y * stride + i] = (value + predicted) & 0xff;
        }
    }
    const pixels = Buffer.alloc(width * height * 4);
    for (let p = 0; p < width * height; p++) {
        for (let c = 0; c < 3; c++) pixels[p * 4 + c] = rows[p * channels + c];
        pixels[p * 4 + 3] = channels === 4 ? rows[p * channels + 3] : 255;
    }
    return { width, height, pixels };
}
