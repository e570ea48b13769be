// The package's ES modules import each other without the ".js" ending, which
// Node's own resolver refuses; this hook tries the name with ".js" added.
export async function resolve(specifier, context, nextResolve) {
    try {
        return await nextResolve(specifier, context);
    } catch (error) {
        if (error.code !== 'ERR_MODULE_NOT_FOUND' || specifier.endsWith('.js'))
            throw error;
        return nextResolve(specifier + '.js', context);
    }
}
