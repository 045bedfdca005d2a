// Drains the colour from a picture: none of it when u_interpolate is 0, all of it at 1.
precision highp float;
uniform sampler2D u_texture;
uniform float u_interpolate;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(color.rgb, vec3(luminance), u_interpolate), color.a);
}
