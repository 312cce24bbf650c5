// The .NET side of the save file round trips: reads and writes GameData files with the
// runtime's own BinaryFormatter, and prints them as JSON exactly as `zorva save show` does.
//
//   mcs -out:DIR/Assembly-CSharp.exe GameDataPeer.cs    (the assembly name the files carry)
//   mono Assembly-CSharp.exe read FILE                  print FILE as JSON
//   mono Assembly-CSharp.exe write FILE [SEED]          write JSON from stdin, or distinct
//                                                       values from SEED; print the JSON
//   mono Assembly-CSharp.exe write-extra FILE SEED      same values in a later GameData
//                                                       with more members of other types
//   mono Assembly-CSharp.exe bench N                    ns per serialize and deserialize
using System;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using System.Text.RegularExpressions;

[Serializable]
public class GameData {
    public bool MuteAudio;
    // unlock counters, bonus stages first
    public int BL1E, BL1N, BL1H, BL2E, BL2N, BL2H, BL3E, BL3N, BL3H, BL4E, BL4N, BL4H;
    public int L1E, L1N, L1H, L2E, L2N, L2H, L3E, L3N, L3H;
    // level results, bonus stages first
    public int BLevel1E01, BLevel1E02, BLevel1E03, BLevel1E04, BLevel1E05, BLevel1E06, BLevel1E07, BLevel1E08, BLevel1E09, BLevel1E10;
    public int BLevel1N01, BLevel1N02, BLevel1N03, BLevel1N04, BLevel1N05, BLevel1N06, BLevel1N07, BLevel1N08, BLevel1N09, BLevel1N10;
    public int BLevel1H01, BLevel1H02, BLevel1H03, BLevel1H04, BLevel1H05, BLevel1H06, BLevel1H07, BLevel1H08, BLevel1H09, BLevel1H10;
    public int BLevel2E01, BLevel2E02, BLevel2E03, BLevel2E04, BLevel2E05, BLevel2E06, BLevel2E07, BLevel2E08, BLevel2E09, BLevel2E10;
    public int BLevel2E11, BLevel2E12, BLevel2E13, BLevel2E14, BLevel2E15, BLevel2E16, BLevel2E17, BLevel2E18, BLevel2E19, BLevel2E20;
    public int BLevel2N01, BLevel2N02, BLevel2N03, BLevel2N04, BLevel2N05, BLevel2N06, BLevel2N07, BLevel2N08, BLevel2N09, BLevel2N10;
    public int BLevel2N11, BLevel2N12, BLevel2N13, BLevel2N14, BLevel2N15, BLevel2N16, BLevel2N17, BLevel2N18, BLevel2N19, BLevel2N20;
    public int BLevel2H01, BLevel2H02, BLevel2H03, BLevel2H04, BLevel2H05, BLevel2H06, BLevel2H07, BLevel2H08, BLevel2H09, BLevel2H10;
    public int BLevel2H11, BLevel2H12, BLevel2H13, BLevel2H14, BLevel2H15, BLevel2H16, BLevel2H17, BLevel2H18, BLevel2H19, BLevel2H20;
    public int BLevel3E01, BLevel3E02, BLevel3E03, BLevel3E04, BLevel3E05, BLevel3E06, BLevel3E07, BLevel3E08, BLevel3E09, BLevel3E10;
    public int BLevel3E11, BLevel3E12, BLevel3E13, BLevel3E14, BLevel3E15, BLevel3E16, BLevel3E17, BLevel3E18, BLevel3E19, BLevel3E20;
    public int BLevel3N01, BLevel3N02, BLevel3N03, BLevel3N04, BLevel3N05, BLevel3N06, BLevel3N07, BLevel3N08, BLevel3N09, BLevel3N10;
    public int BLevel3N11, BLevel3N12, BLevel3N13, BLevel3N14, BLevel3N15, BLevel3N16, BLevel3N17, BLevel3N18, BLevel3N19, BLevel3N20;
    public int BLevel3H01, BLevel3H02, BLevel3H03, BLevel3H04, BLevel3H05, BLevel3H06, BLevel3H07, BLevel3H08, BLevel3H09, BLevel3H10;
    public int BLevel3H11, BLevel3H12, BLevel3H13, BLevel3H14, BLevel3H15, BLevel3H16, BLevel3H17, BLevel3H18, BLevel3H19, BLevel3H20;
    public int BLevel4E01, BLevel4E02, BLevel4E03, BLevel4E04, BLevel4E05, BLevel4E06, BLevel4E07, BLevel4E08, BLevel4E09, BLevel4E10;
    public int BLevel4E11, BLevel4E12, BLevel4E13, BLevel4E14, BLevel4E15, BLevel4E16, BLevel4E17, BLevel4E18, BLevel4E19, BLevel4E20;
    public int BLevel4N01, BLevel4N02, BLevel4N03, BLevel4N04, BLevel4N05, BLevel4N06, BLevel4N07, BLevel4N08, BLevel4N09, BLevel4N10;
    public int BLevel4N11, BLevel4N12, BLevel4N13, BLevel4N14, BLevel4N15, BLevel4N16, BLevel4N17, BLevel4N18, BLevel4N19, BLevel4N20;
    public int BLevel4H01, BLevel4H02, BLevel4H03, BLevel4H04, BLevel4H05, BLevel4H06, BLevel4H07, BLevel4H08, BLevel4H09, BLevel4H10;
    public int BLevel4H11, BLevel4H12, BLevel4H13, BLevel4H14, BLevel4H15, BLevel4H16, BLevel4H17, BLevel4H18, BLevel4H19, BLevel4H20;
    public int Level1E01, Level1E02, Level1E03, Level1E04, Level1E05, Level1E06, Level1E07, Level1E08, Level1E09, Level1E10;
    public int Level1E11, Level1E12, Level1E13, Level1E14, Level1E15, Level1E16, Level1E17, Level1E18, Level1E19, Level1E20;
    public int Level1N01, Level1N02, Level1N03, Level1N04, Level1N05, Level1N06, Level1N07, Level1N08, Level1N09, Level1N10;
    public int Level1N11, Level1N12, Level1N13, Level1N14, Level1N15, Level1N16, Level1N17, Level1N18, Level1N19, Level1N20;
    public int Level1H01, Level1H02, Level1H03, Level1H04, Level1H05, Level1H06, Level1H07, Level1H08, Level1H09, Level1H10;
    public int Level1H11, Level1H12, Level1H13, Level1H14, Level1H15, Level1H16, Level1H17, Level1H18, Level1H19, Level1H20;
    public int Level2E01, Level2E02, Level2E03, Level2E04, Level2E05, Level2E06, Level2E07, Level2E08, Level2E09, Level2E10;
    public int Level2E11, Level2E12, Level2E13, Level2E14, Level2E15, Level2E16, Level2E17, Level2E18, Level2E19, Level2E20;
    public int Level2N01, Level2N02, Level2N03, Level2N04, Level2N05, Level2N06, Level2N07, Level2N08, Level2N09, Level2N10;
    public int Level2N11, Level2N12, Level2N13, Level2N14, Level2N15, Level2N16, Level2N17, Level2N18, Level2N19, Level2N20;
    public int Level2H01, Level2H02, Level2H03, Level2H04, Level2H05, Level2H06, Level2H07, Level2H08, Level2H09, Level2H10;
    public int Level2H11, Level2H12, Level2H13, Level2H14, Level2H15, Level2H16, Level2H17, Level2H18, Level2H19, Level2H20;
    public int Level3E01, Level3E02, Level3E03, Level3E04, Level3E05, Level3E06, Level3E07, Level3E08, Level3E09, Level3E10;
    public int Level3E11, Level3E12, Level3E13, Level3E14, Level3E15, Level3E16, Level3E17, Level3E18, Level3E19, Level3E20;
    public int Level3N01, Level3N02, Level3N03, Level3N04, Level3N05, Level3N06, Level3N07, Level3N08, Level3N09, Level3N10;
    public int Level3N11, Level3N12, Level3N13, Level3N14, Level3N15, Level3N16, Level3N17, Level3N18, Level3N19, Level3N20;
    public int Level3H01, Level3H02, Level3H03, Level3H04, Level3H05, Level3H06, Level3H07, Level3H08, Level3H09, Level3H10;
    public int Level3H11, Level3H12, Level3H13, Level3H14, Level3H15, Level3H16, Level3H17, Level3H18, Level3H19, Level3H20;
}

// A later GameData from another assembly: the 412 members with extra ones of every type
// Mono writes for a class member (strings inline, null, and as a reference) between them.
[Serializable]
sealed class GameDataWithExtras : ISerializable {
    readonly GameData data;

    public GameDataWithExtras(GameData data) { this.data = data; }

    public void GetObjectData(SerializationInfo info, StreamingContext context) {
        info.FullTypeName = "GameData";
        info.AssemblyName = "GameDataNext, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";
        string player = "Zoë, 5 ans €";
        info.AddValue("PlayerName", player);
        FieldInfo[] fields = Peer.Fields();
        for (int i = 0; i < fields.Length; i++) {
            info.AddValue(fields[i].Name, fields[i].GetValue(data), fields[i].FieldType);
            if (i == 0) {
                info.AddValue("PlayTicks", 1234567890123456789L);
                info.AddValue("Volume", 0.75);
                info.AddValue("Nickname", (string)null, typeof(string));
            } else if (i == 100) {
                info.AddValue("FirstLetter", 'é');
                info.AddValue("Euro", '€');
                info.AddValue("Coins", 12345.678m);
                info.AddValue("LastPlayer", player);  // the same string again: a reference
                info.AddValue("Stars", (byte)200);
                info.AddValue("Mood", (sbyte)-5);
                info.AddValue("Lives", (short)-300);
            } else if (i == 300) {
                info.AddValue("Seen", true);
                info.AddValue("Visits", (ushort)65000);
                info.AddValue("Taps", 4000000000u);
                info.AddValue("Points", 18000000000000000000ul);
                info.AddValue("Scale", 1.5f);
                info.AddValue("Played", TimeSpan.FromMinutes(95));
                info.AddValue("Since", new DateTime(2024, 5, 17, 8, 30, 0, DateTimeKind.Utc));
            }
        }
        info.AddValue("Motto", "");
    }
}

static class Peer {
    public static FieldInfo[] Fields() {
        FieldInfo[] fields = typeof(GameData).GetFields(BindingFlags.Public | BindingFlags.Instance);
        if (fields.Length != 412 || fields[0].Name != "MuteAudio")
            throw new InvalidOperationException("GameData must have its 412 fields in file order");
        return fields;
    }

    // Distinct values over the whole int range: i times an odd constant is a bijection.
    static GameData Sample(uint seed) {
        var data = new GameData();
        FieldInfo[] fields = Fields();
        fields[0].SetValue(data, (seed & 1) == 1);
        for (int i = 1; i < fields.Length; i++)
            fields[i].SetValue(data, unchecked((int)(((uint)i * 2654435761u) ^ seed)));
        return data;
    }

    static GameData FromJson(string text) {
        var data = new GameData();
        Type type = typeof(GameData);
        foreach (Match m in Regex.Matches(text, "\"(\\w+)\"\\s*:\\s*(true|false|-?\\d+)")) {
            FieldInfo field = type.GetField(m.Groups[1].Value);
            if (field == null) throw new ArgumentException("no member " + m.Groups[1].Value);
            string v = m.Groups[2].Value;
            field.SetValue(data, field.FieldType == typeof(bool) ? (object)(v == "true")
                                                                 : (object)int.Parse(v));
        }
        return data;
    }

    // The layout of `zorva save show`: two-space indent, one member a line.
    static string ToJson(GameData data) {
        var sb = new StringBuilder("{\n");
        FieldInfo[] fields = Fields();
        for (int i = 0; i < fields.Length; i++) {
            object v = fields[i].GetValue(data);
            string text = v is bool ? ((bool)v ? "true" : "false") : v.ToString();
            sb.Append("  \"").Append(fields[i].Name).Append("\": ").Append(text);
            sb.Append(i + 1 < fields.Length ? ",\n" : "\n");
        }
        return sb.Append("}\n").ToString();
    }

    static void Save(string path, object graph) {
        using (var stream = File.Create(path)) new BinaryFormatter().Serialize(stream, graph);
    }

    static void Bench(int n) {
        var formatter = new BinaryFormatter();
        GameData data = Sample(12345);
        var stream = new MemoryStream();
        for (int i = 0; i < Math.Min(n, 2000); i++) {  // warm up the JIT and the type caches
            stream.SetLength(0);
            formatter.Serialize(stream, data);
            stream.Position = 0;
            formatter.Deserialize(stream);
        }
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < n; i++) {
            stream.SetLength(0);
            formatter.Serialize(stream, data);
        }
        double serialize = clock.Elapsed.TotalMilliseconds * 1e6 / n;
        clock.Restart();
        for (int i = 0; i < n; i++) {
            stream.Position = 0;
            formatter.Deserialize(stream);
        }
        double deserialize = clock.Elapsed.TotalMilliseconds * 1e6 / n;
        Console.Write("serialize_ns {0:F0}\ndeserialize_ns {1:F0}\nbytes {2}\n", serialize,
                      deserialize, stream.Length);
    }

    static int Main(string[] args) {
        string mode = args.Length > 0 ? args[0] : "";
        if (mode == "read" && args.Length == 2) {
            using (var stream = File.OpenRead(args[1]))
                Console.Out.Write(ToJson((GameData)new BinaryFormatter().Deserialize(stream)));
        } else if (mode == "write" && (args.Length == 2 || args.Length == 3)) {
            GameData data = args.Length == 3 ? Sample(uint.Parse(args[2]))
                                             : FromJson(Console.In.ReadToEnd());
            Save(args[1], data);
            Console.Out.Write(ToJson(data));
        } else if (mode == "write-extra" && args.Length == 3) {
            GameData data = Sample(uint.Parse(args[2]));
            Save(args[1], new GameDataWithExtras(data));
            Console.Out.Write(ToJson(data));
        } else if (mode == "bench" && args.Length == 2) {
            Bench(int.Parse(args[1]));
        } else {
            Console.Error.WriteLine(
                "usage: GameDataPeer read FILE | write FILE [SEED] | write-extra FILE SEED | bench N");
            return 2;
        }
        return 0;
    }
}
