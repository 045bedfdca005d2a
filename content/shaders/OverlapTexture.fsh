// Cross-fades from the sprite's own frame (u_interpolate 0) to a second frame of the same size (1).
precision highp float;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
uniform float u_interpolate;
varying vec2 v_texCoord;
varying vec2 v_otherTexCoord;
varying vec4 v_color;

void main() {
    vec4 own = texture2D(u_texture, v_texCoord);
    vec4 other = texture2D(u_texture1, v_otherTexCoord);
    gl_FragColor = mix(own, other, u_interpolate) * v_color;
}
