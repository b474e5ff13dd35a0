// Just enough PNG for the browser test: decodes 8-bit RGB or RGBA pictures (what Chromium's
// screenshots and the game's gallery write) and compares two screens by the mean colours of a
// coarse grid, so a picture drawn by WebGL and one drawn by the software renderer of the same
// screen come out close, and two different screens far apart.
import {inflateSync} from 'node:zlib';

export function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let width = 0, height = 0, colorType = 0;
  const data = [];
  for (let at = 8; at < buffer.length;) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      colorType = body[9];
      if (body[8] !== 8 || (colorType !== 2 && colorType !== 6) || body[12] !== 0) {
        throw new Error('only 8-bit RGB or RGBA PNGs without interlacing');
      }
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const channels = colorType === 6 ? 4 : 3;
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgba = new Uint8Array(width * height * 4);
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = new Uint8Array(stride);
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = (line[i] + predicted) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 3; ++k) rgba[(y * width + x) * 4 + k] = out[x * channels + k];
      rgba[(y * width + x) * 4 + 3] = channels === 4 ? out[x * channels + 3] : 255;
    }
    previous = out;
  }
  return {width, height, rgba};
}

// Mean colour of each cell of a cols x rows grid laid over the rectangle (x, y, w, h).
export function cells(picture, rect = null, cols = 18, rows = 32) {
  const r = rect || {x: 0, y: 0, w: picture.width, h: picture.height};
  const out = new Float64Array(cols * rows * 3);
  for (let row = 0; row < rows; ++row) {
    for (let col = 0; col < cols; ++col) {
      const x0 = Math.floor(r.x + (col * r.w) / cols), x1 = Math.floor(r.x + ((col + 1) * r.w) / cols);
      const y0 = Math.floor(r.y + (row * r.h) / rows), y1 = Math.floor(r.y + ((row + 1) * r.h) / rows);
      let sum = [0, 0, 0], n = 0;
      for (let y = y0; y < y1; ++y) {
        for (let x = x0; x < x1; ++x) {
          const p = (y * picture.width + x) * 4;
          for (let k = 0; k < 3; ++k) sum[k] += picture.rgba[p + k];
          ++n;
        }
      }
      for (let k = 0; k < 3; ++k) out[(row * cols + col) * 3 + k] = n ? sum[k] / n : 0;
    }
  }
  return out;
}

// Mean absolute difference of two grids, 0 (the same) to 255.
export function distance(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; ++i) sum += Math.abs(a[i] - b[i]);
  return sum / a.length;
}

// How many distinct colours (of 4096 buckets) a grid holds: a blank canvas has one.
export function variety(grid) {
  const seen = new Set();
  for (let i = 0; i < grid.length; i += 3) {
    seen.add(((grid[i] >> 4) << 8) | ((grid[i + 1] >> 4) << 4) | (grid[i + 2] >> 4));
  }
  return seen.size;
}
