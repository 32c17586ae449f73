// sound_worklet.js - plays the sound of tonweave's sum off the page's thread:
// the page sends blocks of samples, and each time a block has been used up
// the player asks for the next, so that one is always waiting.  When none is
// there in time it plays silence rather than stalling.
class SumPlayer extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.at = 0;
    this.port.onmessage = (event) => this.blocks.push(event.data);
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    let filled = 0;
    while (filled < out.length && this.blocks.length) {
      const block = this.blocks[0];
      const count = Math.min(out.length - filled, block.length - this.at);
      out.set(block.subarray(this.at, this.at + count), filled);
      filled += count;
      this.at += count;
      if (this.at === block.length) {
        this.blocks.shift();
        this.at = 0;
        this.port.postMessage('more');
      }
    }
    out.fill(0, filled);
    return true;
  }
}

registerProcessor('sum-player', SumPlayer);
