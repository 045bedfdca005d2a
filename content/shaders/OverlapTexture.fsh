// Cross-fades from the quad's own frame (share 0) to a second frame of the same size and texture (1). The share comes
// with each vertex rather than as a uniform, so that everything fading at once can be drawn together.
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec2 v_otherTexCoord;
varying float v_otherShare;
varying vec4 v_color;

void main() {
    vec4 own = texture2D(u_texture, v_texCoord);
    vec4 other = texture2D(u_texture, v_otherTexCoord);
    gl_FragColor = mix(own, other, v_otherShare) * v_color;
}
