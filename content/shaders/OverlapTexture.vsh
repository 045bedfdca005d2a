attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
// How far the second frame lies from the sprite's own, in fractions of the texture.
uniform vec2 u_texCoord;
varying vec2 v_texCoord;
varying vec2 v_otherTexCoord;
varying vec4 v_color;

void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_otherTexCoord = a_texCoord + u_texCoord;
    v_color = a_color;
}
