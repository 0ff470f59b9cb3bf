// Lets a layer be a target before it has a source of its own.
